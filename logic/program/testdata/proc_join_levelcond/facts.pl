/* InvCust as in proc_join_outer, but the name test is the level's own
   condition (CustName >= &Name), not a condition action: for each INVOICE
   (table 2), in order of its number, the CUSTOMER (table 1) of its CustId
   is read (an outer join: an invoice without its customer is kept, with
   the customer's empty values), and the invoices of customers named from
   &Name on are counted in &Count, their numbers added up in &Ids and their
   customers' ranks in &Ranks. The read joins the level's SELECT; on db2. */
spec_i([proc, 31, 'Invoices with their customers', 'InvCust', 0, 0]).
level_i(1, [2, [2, 1], [invid], 0, 0, 0, [[t(custname, 2), t('>=', 10), t('&Name', 23)]], 0, 0, []]).
struct_i(1, 0, [invid, custid], []).
break_i(1, nvg, 0, 0, 0).
a_i(1, 1, t, 2, 0, []).
v_i(t, o, 1, [invid, custid]).
a_i(2, 1, r, 1, 0, [[[2, custid, custid]]]).
v_i(r, i, 2, [custid]).
v_i(r, o, 2, [custname, custrank]).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(a, 107), t('&Count', 23), t('=', 10), t('&Count', 23), t('+', 5), t('1', 3)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t('&Ids', 23), t('=', 10), t('&Ids', 23), t('+', 5), t(invid, 2)]).
b_line_i(3, 1, 0, cmd, 0, [t(a, 107), t('&Ranks', 23), t('=', 10), t('&Ranks', 23), t('+', 5), t(custrank, 2)]).
rule_i(0, parm(['&Name', '&Count', '&Ids', '&Ranks'], [])).
rule_i(0, prop('DTASRC', "5")).
rule_i(0, prop('JOIN_TYPE', 'outer')).
attri_i(custid, ['CustId', int, 6, 0, 'ZZZZZ9']).
attri_i(custname, ['CustName', char, 30, 0, '']).
attri_i(custrank, ['CustRank', int, 4, 0, 'ZZZ9']).
attri_i(regid, ['RegId', int, 4, 0, 'ZZZ9']).
attri_i(regcode, ['RegCode', int, 4, 0, 'ZZZ9']).
attri_i(invid, ['InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i('&Name', ['&Name', char, 30, 0, '']).
attri_i('&Count', ['&Count', int, 6, 0, 'ZZZZZ9']).
attri_i('&Ids', ['&Ids', int, 8, 0, 'ZZZZZZZ9']).
attri_i('&Ranks', ['&Ranks', int, 8, 0, 'ZZZZZZZ9']).
attri_i('&Codes', ['&Codes', int, 8, 0, 'ZZZZZZZ9']).
table_i(1, 'CUSTOMER').
table_i(2, 'INVOICE').
table_i(3, 'REGION').
