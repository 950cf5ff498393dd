/* A procedure that closes the open orders in key order: each gets status
   'D' and is counted in &N; an order whose total is above &Limit rolls
   back, every second order counted commits. A rollback so undoes the order
   that asked for it and the one before it when that one is not committed
   yet; what is left pending at the end is committed with the program. */
spec_i([proc, 55, 'Closes the open orders', 'CloseOrd', 0, 0]).
intt_i.
table_i(1, 'ORDHDR').
index_i(1, [iordhdr, u, [ordid]]).
attri_i(ordid, ['OrdId', int, 6, 0, 'ZZZZZ9']).
attri_i(ordtotal, ['OrdTotal', int, 12, 2, 'ZZZZZZZZZ9.99']).
attri_i(ordstat, ['OrdStat', char, 1, 0, '']).
attri_i('&Limit', ['&Limit', int, 12, 2, 'ZZZZZZZZZ9.99']).
attri_i('&N', ['&N', int, 6, 0, 'ZZZZZ9']).
level_i(1, [1, [1], [ordid], 0, 0, 0, [], 0, 0, []]).
struct_i(1, 0, [ordid, ordtotal, ordstat], []).
break_i(1, nvg, 0, 0, 0).
lwi_i(1, [[t(ordstat, 2), t('=', 10), t('\'O\'', 3)]]).
a_i(t1, 1, t, 1, x, []).
v_i(t, o, t1, [ordid, ordtotal, ordstat]).
upd_i(1, 1, u, [[ordstat], [], [], [], []]).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t(ordstat, 2), t('=', 10), t('\'D\'', 3)]).
b_line_i(3, 1, 0, cmd, 0, [t(a, 107), t('&N', 23), t('=', 10), t('&N', 23), t('+', 5), t('1', 3)]).
b_line_i(4, 1, 0, cmd, 0, [t(if, 109), t(ordtotal, 2), t('>', 10), t('&Limit', 23)]).
b_line_i(5, 1, 0, cmd, 0, [t(rollback, 157)]).
b_line_i(6, 1, 0, cmd, 0, [t(else, 110)]).
b_line_i(7, 1, 0, cmd, 0, [t(if, 109), t('mod(', 1), t('&N', 23), t(',', 7), t('2', 3), t(')', 4), t('=', 10), t('0', 3)]).
b_line_i(8, 1, 0, cmd, 0, [t(commit, 132)]).
b_line_i(9, 1, 0, cmd, 0, [t(endif, 111)]).
b_line_i(10, 1, 0, cmd, 0, [t(endif, 111)]).
b_line_i(11, 1, 0, cmd, 0, [t(endfor, 128)]).
rule_i(0, parm(['&Limit', '&N'], [])).
