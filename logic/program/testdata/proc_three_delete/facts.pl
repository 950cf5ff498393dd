/* A procedure that deletes the cancelled orders: for each ORDHDR of status
   'C', first its ORDLINE rows, then the header itself. Transactions are
   logged: the program commits at its end. */
spec_i([proc, 53, 'Deletes the cancelled orders', 'DelCancel', 0, 0]).
intt_i.
table_i(1, 'ORDHDR').
table_i(2, 'ORDLINE').
index_i(1, [iordhdr, u, [ordid]]).
index_i(2, [iordline, u, [ordid, lineno]]).
attri_i(ordid, ['OrdId', int, 6, 0, 'ZZZZZ9']).
attri_i(ordstat, ['OrdStat', char, 1, 0, '']).
attri_i(lineno, ['LineNo', int, 3, 0, 'ZZ9']).
level_i(1, [1, [1], [ordid], 0, 0, 0, [], 0, 0, []]).
struct_i(1, 0, [ordid, ordstat], []).
break_i(1, nvg, 0, 0, 0).
lwi_i(1, [[t(ordstat, 2), t('=', 10), t('\'C\'', 3)]]).
a_i(t1, 1, t, 1, x, []).
v_i(t, o, t1, [ordid, ordstat]).
upd_i(1, 1, d, [[], [], [], [], []]).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
level_i(2, [2, [2], [lineno], 0, 0, 0, [], 0, 0, []]).
struct_i(2, 1, [lineno], []).
break_i(2, nvg, 1, 0, 0).
start_i(2, 0, 0, [[[ordid, 2, ordid, '=']], many]).
a_i(t2, 2, t, 2, x, []).
v_i(t, o, t2, [lineno]).
upd_i(2, 2, d, [[], [], [], [], []]).
b_group_i(2, 0, lit, 0, 0, 0).
b_line_i(2, 2, 0, cmd, 0, [t(for, 121)]).
b_line_i(3, 2, 0, cmd, 0, [t(delete, 113)]).
b_line_i(4, 2, 0, cmd, 0, [t(endfor, 128)]).
b_line_i(5, 1, 0, cmd, 0, [t(delete, 113)]).
b_line_i(6, 1, 0, cmd, 0, [t(endfor, 128)]).
