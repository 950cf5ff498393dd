/* The orders whose total was positive get their total doubled and the
   status 'D'; &Grow adds what each total grew by (the new total less its
   old value, old(OrdTotal)), so that the sum of the totals before plus
   &Grow is the sum after. OrdTotal is kept for old() by a rule of the
   level, OrdStat (written, never read) by the level's excluded list; the
   level updates both (las_i/2). Transactions are logged. */
spec_i([proc, 57, 'Doubles the open orders', 'Double', 0, 0]).
intt_i.
table_i(1, 'ORDHDR').
index_i(1, [iordhdr, u, [ordid]]).
attri_i(ordid, ['OrdId', int, 6, 0, 'ZZZZZ9']).
attri_i(ordtotal, ['OrdTotal', int, 12, 2, 'ZZZZZZZZZ9.99']).
attri_i(ordstat, ['OrdStat', char, 1, 0, '']).
attri_i('&Grow', ['&Grow', int, 12, 2, 'ZZZZZZZZZ9.99']).
level_i(1, [1, [1], [ordid], 0, 0, 0, [], 0, 0, []]).
struct_i(1, 0, [ordid, ordtotal], [ordstat]).
break_i(1, nvg, 0, 0, 0).
a_i(t1, 1, t, 1, x, []).
v_i(t, o, t1, [ordid, ordtotal]).
upd_i(1, 1, u, [[ordtotal, ordstat], [], [], [ordid], []]).
las_i(1, [ordtotal, ordstat]).
rule_i(1, rule([a(3, [t('old(', 1), t(ordtotal, 2), t(')', 4)])], x, y, z)).
/* Only an order whose total, as read, is positive. */
a_i(c1, 1, c, ordtotal, 0, [t('old(', 1), t(ordtotal, 2), t(')', 4), t('>', 10), t(0, 3)]).
v_i(c, i, c1, [ordtotal]).
/* The level doubles OrdTotal: its old value stays the one read. */
a_i(f1, 1, f, ordtotal, 0, [[[t(ordtotal, 2), t('*', 6), t(2, 3)], []]]).
v_i(f, i, f1, [ordid]).
v_i(f, o, f1, [ordtotal]).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t(ordstat, 2), t('=', 10), t('''D''', 3)]).
b_line_i(3, 1, 0, cmd, 0, [t(a, 107), t('&Grow', 23), t('=', 10), t('&Grow', 23), t('+', 5), t(ordtotal, 2), t('-', 5), t('old(', 1), t(ordtotal, 2), t(')', 4)]).
b_line_i(4, 1, 0, cmd, 0, [t(endfor, 128)]).
rule_i(0, parm(['&Grow'], [])).
