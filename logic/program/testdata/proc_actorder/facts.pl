/* The order lines whose amount is over 100: &N counts them and &Sum adds
   their list amounts. The level's actions are given out of order: the
   condition on the amount, the amount (the quantity times the product's
   price), the read of PRODUCT by the product key, the key, and the list
   amount, which names only the quantity but changes with the price
   (ca_i/2): computed before the read, it is computed again after. */
spec_i([proc, 56, 'Counts the large lines', 'ActOrder', 0, 0]).
table_i(2, 'ORDLINE').
table_i(3, 'PRODUCT').
index_i(2, [iordline, u, [ordid, lineno]]).
index_i(3, [iproduct, u, [prodid]]).
attri_i(ordid, ['OrdId', int, 6, 0, 'ZZZZZ9']).
attri_i(lineno, ['LineNo', int, 3, 0, 'ZZ9']).
attri_i(prodid, ['ProdId', int, 6, 0, 'ZZZZZ9']).
attri_i(lineqty, ['LineQty', int, 5, 0, 'ZZZZ9']).
attri_i(prodprice, ['ProdPrice', int, 7, 2, 'ZZZZ9.99']).
attri_i(prodkey, ['ProdKey', int, 6, 0, 'ZZZZZ9']).
attri_i(amount, ['Amount', int, 12, 2, 'ZZZZZZZZZ9.99']).
attri_i(listamt, ['ListAmt', int, 12, 2, 'ZZZZZZZZZ9.99']).
attri_i('&N', ['&N', int, 4, 0, 'ZZZ9']).
attri_i('&Sum', ['&Sum', int, 12, 2, 'ZZZZZZZZZ9.99']).
level_i(1, [2, [2, 3], [ordid, lineno], 0, 0, 0, [], 0, 0, []]).
struct_i(1, 0, [ordid, lineno, prodid, lineqty], []).
break_i(1, nvg, 0, 0, 0).
a_i(t1, 1, t, 2, x, []).
v_i(t, o, t1, [ordid, lineno, prodid, lineqty]).
a_i(c1, 1, c, amount, 0, [t(amount, 2), t('>', 10), t(100, 3)]).
v_i(c, i, c1, [amount]).
a_i(f1, 1, f, amount, 0, [[[t(lineqty, 2), t('*', 6), t(prodprice, 2)], []]]).
v_i(f, i, f1, [lineqty, prodprice]).
v_i(f, o, f1, [amount]).
a_i(r1, 1, r, 3, 0, [[[3, prodkey, prodid]]]).
v_i(r, i, r1, [prodkey]).
v_i(r, o, r1, [prodprice]).
a_i(f2, 1, f, prodkey, 0, [[[t(prodid, 2)], []]]).
v_i(f, i, f2, [prodid]).
v_i(f, o, f2, [prodkey]).
a_i(f3, 1, f, listamt, 0, [[[t(lineqty, 2), t('*', 6), t(prodprice, 2)], []]]).
v_i(f, i, f3, [lineqty]).
v_i(f, o, f3, [listamt]).
ca_i(f3, prodprice).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t('&N', 23), t('=', 10), t('&N', 23), t('+', 5), t('1', 3)]).
b_line_i(3, 1, 0, cmd, 0, [t(a, 107), t('&Sum', 23), t('=', 10), t('&Sum', 23), t('+', 5), t(listamt, 2)]).
b_line_i(4, 1, 0, cmd, 0, [t(endfor, 128)]).
rule_i(0, parm(['&N', '&Sum'], [])).
