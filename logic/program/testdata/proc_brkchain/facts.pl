/* A control break on INVOICE: level 1 reads the invoices in customer
   order and counts each customer once in &Custs; level 2, a break on its
   parent's rows (the same table, the same cursor), counts each invoice of
   that customer in &Invs and adds its number to the customer's &Sum;
   &Most keeps the largest sum of one customer. */
spec_i([proc, 46, 'Invoices by customer', 'ByCust', 0, 0]).
table_i(2, 'INVOICE').
index_i(2, [iinvoice, u, [invid]]).
attri_i(invid, ['InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i(custid, ['CustId', int, 6, 0, 'ZZZZZ9']).
attri_i('&Custs', ['&Custs', int, 6, 0, 'ZZZZZ9']).
attri_i('&Invs', ['&Invs', int, 6, 0, 'ZZZZZ9']).
attri_i('&Sum', ['&Sum', int, 9, 0, 'ZZZZZZZZ9']).
attri_i('&Most', ['&Most', int, 9, 0, 'ZZZZZZZZ9']).
level_i(1, [2, [2], [custid], 0, 0, 0, [], 0, 0, []]).
struct_i(1, 0, [custid], []).
break_i(1, nvg, 0, 0, 0).
a_i(t1, 1, t, 2, x, []).
v_i(t, o, t1, [custid]).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t('&Custs', 23), t('=', 10), t('&Custs', 23), t('+', 5), t('1', 3)]).
b_line_i(3, 1, 0, cmd, 0, [t(a, 107), t('&Sum', 23), t('=', 10), t('0', 3)]).
level_i(2, [2, [2], [invid], 0, 0, 0, [], 0, 0, []]).
struct_i(2, 1, [invid], []).
break_i(2, nvg, 1, 0, 0).
a_i(t2, 2, t, 2, x, []).
v_i(t, o, t2, [invid]).
b_group_i(2, 0, lit, 0, 0, 0).
b_line_i(4, 2, 0, cmd, 0, [t(for, 121)]).
b_line_i(5, 2, 0, cmd, 0, [t(a, 107), t('&Invs', 23), t('=', 10), t('&Invs', 23), t('+', 5), t('1', 3)]).
b_line_i(6, 2, 0, cmd, 0, [t(a, 107), t('&Sum', 23), t('=', 10), t('&Sum', 23), t('+', 5), t(invid, 2)]).
b_line_i(7, 2, 0, cmd, 0, [t(endfor, 128)]).
b_line_i(8, 1, 0, cmd, 0, [t(if, 109), t('&Sum', 23), t('>', 10), t('&Most', 23)]).
b_line_i(9, 1, 0, cmd, 0, [t(a, 107), t('&Most', 23), t('=', 10), t('&Sum', 23)]).
b_line_i(10, 1, 0, cmd, 0, [t(endif, 111)]).
b_line_i(11, 1, 0, cmd, 0, [t(endfor, 128)]).
rule_i(0, parm(['&Custs', '&Invs', '&Most'], [])).
rule_i(0, prop('DTASRC', "7")).
