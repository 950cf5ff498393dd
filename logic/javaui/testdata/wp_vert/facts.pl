/* A work panel that lists the invoices with the total quantity of their
   lines: the subfile's level reads INVOICE, and the vertical formula 7 sums
   Qty over INVLINE by InvId for each row. */
spec_i([scr, 25, 'Invoice quantities', 'InvQty', 0, 0]).
level_i(1, [0]).
level_i(2, [2, [2], [invid], [], 0, 0, [], 0, 0, []]).
struct_i(1, 0, [], []).
struct_i(2, 1, [invid], []).
repeat_i(2, [invid, invqty]).
table_i(2, 'INVOICE').
table_i(3, 'INVLINE').
attri_i(invid, ['InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i(invqty, ['InvQty', int, 9, 0, '']).
attri_i(qty, ['Qty', int, 5, 0, 'ZZZZ9']).
a_i(t1, 2, t, 2, [], []).
v_i(t, o, t1, [invid]).
ta_i(2, [[invid]]).
a_i(v1, 2, v, invqty, 0, 7).
v_i(v, i, v1, [invid]).
v_i(v, o, v1, [invqty]).
start_i(10, 0, 0, [[[invid, 2, invid, '=']], many]).
for_ver_no_red_i(2, [7], [[], [['sum(', invqty, qty]], 3, [[3, 10]], [invid], 3, 0, [3], 0]).
struct_i(10, 2, [qty], []).
lit_i(1, 1, window, [rect(0,0,299,199), title(['Quantities'])]).
lit_i(2, 1, s(1), [rect(10,10,289,189), th(20), height(18), ctlname('Invoices')]).
lit_i(3, 1, s(t(invid, 2), 1), [width(80)]).
lit_i(4, 1, s(t(invqty, 2), 1), [width(100)]).
/* The first level reads no table: its formula &Shown = 7 is a stand-alone
   action, computed on every refresh. */
attri_i('&Shown', ['&Shown', int, 4, 0, '']).
a_i(f1, 1, f, '&Shown', x, [[[t(7, 3)], []]]).
v_i(f, o, f1, ['&Shown']).
