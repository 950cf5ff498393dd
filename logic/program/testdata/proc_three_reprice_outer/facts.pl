/* proc_three_reprice on db2 with outer joins (JOIN_TYPE outer): the read
   of PRODUCT, which the level cannot join (it updates ORDLINE and db2
   locks with FOR UPDATE), would join outer, so a line whose product does
   not exist goes on with the empty price. */
spec_i([proc, 52, 'Reprices the lines of open orders', 'Reprice', 0, 0]).
intt_i.
table_i(1, 'ORDHDR').
table_i(2, 'ORDLINE').
table_i(3, 'PRODUCT').
index_i(1, [iordhdr, u, [ordid]]).
index_i(2, [iordline, u, [ordid, lineno]]).
index_i(3, [iproduct, u, [prodid]]).
attri_i(ordid, ['OrdId', int, 6, 0, 'ZZZZZ9']).
attri_i(ordstat, ['OrdStat', char, 1, 0, '']).
attri_i(lineno, ['LineNo', int, 3, 0, 'ZZ9']).
attri_i(prodid, ['ProdId', int, 6, 0, 'ZZZZZ9']).
attri_i(lineqty, ['LineQty', int, 5, 0, 'ZZZZ9']).
attri_i(lineamt, ['LineAmt', int, 12, 2, 'ZZZZZZZZZ9.99']).
attri_i(prodprice, ['ProdPrice', int, 7, 2, 'ZZZZ9.99']).
level_i(1, [1, [1], [ordid], 0, 0, 0, [], 0, 0, []]).
struct_i(1, 0, [ordid, ordstat], []).
break_i(1, nvg, 0, 0, 0).
lwi_i(1, [[t(ordstat, 2), t('=', 10), t('\'O\'', 3)]]).
a_i(t1, 1, t, 1, x, []).
v_i(t, o, t1, [ordid, ordstat]).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
level_i(2, [2, [2, 3], [lineno], 0, 0, 0, [], 0, 0, []]).
struct_i(2, 1, [lineno, prodid, lineqty, lineamt], []).
break_i(2, nvg, 1, 0, 0).
start_i(2, 0, 0, [[[ordid, 2, ordid, '=']], many]).
a_i(t2, 2, t, 2, x, []).
v_i(t, o, t2, [lineno, prodid, lineqty, lineamt]).
a_i(r2, 2, r, 3, x, [[[2, prodid, prodid]]]).
v_i(r, i, r2, [prodid]).
v_i(r, o, r2, [prodprice]).
upd_i(2, 2, u, [[lineamt], [], [], [], []]).
b_group_i(2, 0, lit, 0, 0, 0).
b_line_i(2, 2, 0, cmd, 0, [t(for, 121)]).
b_line_i(3, 2, 0, cmd, 0, [t(a, 107), t(lineamt, 2), t('=', 10), t(lineqty, 2), t('*', 5), t(prodprice, 2)]).
b_line_i(4, 2, 0, cmd, 0, [t(endfor, 128)]).
b_line_i(5, 1, 0, cmd, 0, [t(endfor, 128)]).
rule_i(0, prop('DTASRC', "5")).
rule_i(0, prop('JOIN_TYPE', 'outer')).
