/* A control break of three levels on INVOICE, the middle one on a text:
   level 1 reads the invoices in customer order and counts each customer in
   &Custs; level 2, a break on level 1's rows, splits the customer's
   invoices by their note and counts each note in &Groups; level 3, a break
   on level 2's rows, counts each invoice of that customer and note in &Invs,
   in &N and adds its number to the note's &Sum. After level 3, level 2
   keeps the largest &Sum of one note in &Most, the most invoices of one
   note in &Top and counts the notes of one invoice in &Ones. */
spec_i([proc, 48, 'Invoices by customer and note', 'ByNote', 0, 0]).
table_i(2, 'INVOICE').
index_i(2, [iinvoice, u, [invid]]).
attri_i(invid, ['InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i(custid, ['CustId', int, 6, 0, 'ZZZZZ9']).
attri_i(invnote, ['InvNote', char, 10, 0, '']).
attri_i('&Custs', ['&Custs', int, 6, 0, 'ZZZZZ9']).
attri_i('&Groups', ['&Groups', int, 6, 0, 'ZZZZZ9']).
attri_i('&Invs', ['&Invs', int, 6, 0, 'ZZZZZ9']).
attri_i('&Sum', ['&Sum', int, 9, 0, 'ZZZZZZZZ9']).
attri_i('&Most', ['&Most', int, 9, 0, 'ZZZZZZZZ9']).
attri_i('&N', ['&N', int, 6, 0, 'ZZZZZ9']).
attri_i('&Top', ['&Top', int, 6, 0, 'ZZZZZ9']).
attri_i('&Ones', ['&Ones', int, 6, 0, 'ZZZZZ9']).
level_i(1, [2, [2], [custid], 0, 0, 0, [], 0, 0, []]).
struct_i(1, 0, [custid], []).
break_i(1, nvg, 0, 0, 0).
a_i(t1, 1, t, 2, x, []).
v_i(t, o, t1, [custid]).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t('&Custs', 23), t('=', 10), t('&Custs', 23), t('+', 5), t('1', 3)]).
level_i(2, [2, [2], [invnote], 0, 0, 0, [], 0, 0, []]).
struct_i(2, 1, [invnote], []).
break_i(2, nvg, 1, 0, 0).
a_i(t2, 2, t, 2, x, []).
v_i(t, o, t2, [invnote]).
b_group_i(2, 0, lit, 0, 0, 0).
b_line_i(3, 2, 0, cmd, 0, [t(for, 121)]).
b_line_i(4, 2, 0, cmd, 0, [t(a, 107), t('&Groups', 23), t('=', 10), t('&Groups', 23), t('+', 5), t('1', 3)]).
b_line_i(5, 2, 0, cmd, 0, [t(a, 107), t('&Sum', 23), t('=', 10), t('0', 3)]).
b_line_i(6, 2, 0, cmd, 0, [t(a, 107), t('&N', 23), t('=', 10), t('0', 3)]).
level_i(3, [2, [2], [invid], 0, 0, 0, [], 0, 0, []]).
struct_i(3, 2, [invid], []).
break_i(3, nvg, 2, 0, 0).
a_i(t3, 3, t, 2, x, []).
v_i(t, o, t3, [invid]).
b_group_i(3, 0, lit, 0, 0, 0).
b_line_i(7, 3, 0, cmd, 0, [t(for, 121)]).
b_line_i(8, 3, 0, cmd, 0, [t(a, 107), t('&Invs', 23), t('=', 10), t('&Invs', 23), t('+', 5), t('1', 3)]).
b_line_i(9, 3, 0, cmd, 0, [t(a, 107), t('&Sum', 23), t('=', 10), t('&Sum', 23), t('+', 5), t(invid, 2)]).
b_line_i(10, 3, 0, cmd, 0, [t(a, 107), t('&N', 23), t('=', 10), t('&N', 23), t('+', 5), t('1', 3)]).
b_line_i(11, 3, 0, cmd, 0, [t(endfor, 128)]).
b_line_i(12, 2, 0, cmd, 0, [t(if, 109), t('&Sum', 23), t('>', 10), t('&Most', 23)]).
b_line_i(13, 2, 0, cmd, 0, [t(a, 107), t('&Most', 23), t('=', 10), t('&Sum', 23)]).
b_line_i(14, 2, 0, cmd, 0, [t(endif, 111)]).
b_line_i(15, 2, 0, cmd, 0, [t(if, 109), t('&N', 23), t('>', 10), t('&Top', 23)]).
b_line_i(16, 2, 0, cmd, 0, [t(a, 107), t('&Top', 23), t('=', 10), t('&N', 23)]).
b_line_i(17, 2, 0, cmd, 0, [t(endif, 111)]).
b_line_i(18, 2, 0, cmd, 0, [t(if, 109), t('&N', 23), t('=', 10), t('1', 3)]).
b_line_i(19, 2, 0, cmd, 0, [t(a, 107), t('&Ones', 23), t('=', 10), t('&Ones', 23), t('+', 5), t('1', 3)]).
b_line_i(20, 2, 0, cmd, 0, [t(endif, 111)]).
b_line_i(21, 2, 0, cmd, 0, [t(endfor, 128)]).
b_line_i(22, 1, 0, cmd, 0, [t(endfor, 128)]).
rule_i(0, parm(['&Custs', '&Groups', '&Invs', '&Most', '&Top', '&Ones'], [])).
rule_i(0, prop('DTASRC', "7")).
