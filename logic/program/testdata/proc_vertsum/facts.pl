/* Each invoice's total is the sum of its lines' amounts (vertical formula
   7, whose routine walks INVLINE by the invoice's number); only invoices
   whose total exceeds 100 go on: &N counts them and &Big adds up their
   totals. */
spec_i([proc, 47, 'Invoice totals', 'BigTotals', 0, 0]).
table_i(2, 'INVOICE').
table_i(21, 'INVLINE').
index_i(2, [iinvoice, u, [invid]]).
index_i(21, [iinvline, u, [invid, lineno]]).
attri_i(invid, ['InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i(lineno, ['LineNo', int, 3, 0, 'ZZ9']).
attri_i(invtotal, ['InvTotal', int, 12, 2, 'ZZZZZZZZZ9.99']).
attri_i(lineamount, ['LineAmount', int, 12, 2, 'ZZZZZZZZZ9.99']).
attri_i('&N', ['&N', int, 4, 0, 'ZZZ9']).
attri_i('&Big', ['&Big', int, 12, 2, 'ZZZZZZZZZ9.99']).
level_i(1, [2, [2], [invid], 0, 0, 0, [], 0, 0, []]).
struct_i(1, 0, [invid], []).
break_i(1, nvg, 0, 0, 0).
a_i(t1, 1, t, 2, x, []).
v_i(t, o, t1, [invid]).
a_i(v1, 1, v, invtotal, 0, 7).
v_i(v, i, v1, [invid]).
v_i(v, o, v1, [invtotal]).
a_i(c1, 1, c, invtotal, 0, [t(invtotal, 2), t('>', 10), t(100, 3)]).
v_i(c, i, c1, [invtotal]).
level_i(10, [21, [21], [], 0, 0, 0, [], 0, 0, []]).
start_i(10, 0, 0, [[[invid, 2, invid, '=']], many]).
struct_i(10, 1, [lineamount], []).
for_ver_no_red_i(1, [7], [[], [['sum(', invtotal, lineamount]], 21, [[21, 10]],
                          [invid], 21, 0, [21], 0]).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t('&N', 23), t('=', 10), t('&N', 23), t('+', 5), t('1', 3)]).
b_line_i(3, 1, 0, cmd, 0, [t(a, 107), t('&Big', 23), t('=', 10), t('&Big', 23), t('+', 5), t(invtotal, 2)]).
b_line_i(4, 1, 0, cmd, 0, [t(endfor, 128)]).
rule_i(0, parm(['&N', '&Big'], [])).
rule_i(0, prop('DTASRC', "7")).
