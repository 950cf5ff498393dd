/* A procedure that totals the orders: for each ORDHDR, &Sum adds up the
   LineAmt of its ORDLINE rows and becomes its OrdTotal (0 for an order
   without lines); &Count counts every line read and &Max keeps the largest
   LineAmt. Transactions are logged: the program commits at its end. */
spec_i([proc, 54, 'Totals the orders from their lines', 'Totals', 0, 0]).
intt_i.
table_i(1, 'ORDHDR').
table_i(2, 'ORDLINE').
index_i(1, [iordhdr, u, [ordid]]).
index_i(2, [iordline, u, [ordid, lineno]]).
attri_i(ordid, ['OrdId', int, 6, 0, 'ZZZZZ9']).
attri_i(ordtotal, ['OrdTotal', int, 12, 2, 'ZZZZZZZZZ9.99']).
attri_i(lineno, ['LineNo', int, 3, 0, 'ZZ9']).
attri_i(lineamt, ['LineAmt', int, 12, 2, 'ZZZZZZZZZ9.99']).
attri_i('&Sum', ['&Sum', int, 12, 2, 'ZZZZZZZZZ9.99']).
attri_i('&Count', ['&Count', int, 6, 0, 'ZZZZZ9']).
attri_i('&Max', ['&Max', int, 12, 2, 'ZZZZZZZZZ9.99']).
level_i(1, [1, [1], [ordid], 0, 0, 0, [], 0, 0, []]).
struct_i(1, 0, [ordid, ordtotal], []).
break_i(1, nvg, 0, 0, 0).
a_i(t1, 1, t, 1, x, []).
v_i(t, o, t1, [ordid, ordtotal]).
upd_i(1, 1, u, [[ordtotal], [], [], [], []]).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t('&Sum', 23), t('=', 10), t('0', 3)]).
level_i(2, [2, [2], [lineno], 0, 0, 0, [], 0, 0, []]).
struct_i(2, 1, [lineno, lineamt], []).
break_i(2, nvg, 1, 0, 0).
start_i(2, 0, 0, [[[ordid, 2, ordid, '=']], many]).
a_i(t2, 2, t, 2, x, []).
v_i(t, o, t2, [lineno, lineamt]).
b_group_i(2, 0, lit, 0, 0, 0).
b_line_i(3, 2, 0, cmd, 0, [t(for, 121)]).
b_line_i(4, 2, 0, cmd, 0, [t(a, 107), t('&Sum', 23), t('=', 10), t('&Sum', 23), t('+', 5), t(lineamt, 2)]).
b_line_i(5, 2, 0, cmd, 0, [t(a, 107), t('&Count', 23), t('=', 10), t('&Count', 23), t('+', 5), t('1', 3)]).
b_line_i(6, 2, 0, cmd, 0, [t(if, 109), t(lineamt, 2), t('>', 10), t('&Max', 23)]).
b_line_i(7, 2, 0, cmd, 0, [t(a, 107), t('&Max', 23), t('=', 10), t(lineamt, 2)]).
b_line_i(8, 2, 0, cmd, 0, [t(endif, 111)]).
b_line_i(9, 2, 0, cmd, 0, [t(endfor, 128)]).
b_line_i(10, 1, 0, cmd, 0, [t(a, 107), t(ordtotal, 2), t('=', 10), t('&Sum', 23)]).
b_line_i(11, 1, 0, cmd, 0, [t(endfor, 128)]).
rule_i(0, parm(['&Count', '&Max'], [])).
