/* InvRegion: for each INVOICE (table 2), in order of its number, the
   CUSTOMER (table 1) of its CustId is read, and the REGION (table 3) of
   the customer's RegId: outer joins, a chain of three tables (an invoice
   without its customer, or whose customer has no region, is kept with
   the empty values of what is missing). The invoices are counted in
   &Count, their numbers added up in &Ids and their regions' codes in
   &Codes. Both reads join the level's SELECT, the read of REGION after
   the read of CUSTOMER that loads its key; on db2. */
spec_i([proc, 32, 'Invoices with their customers'' regions', 'InvRegion', 0, 0]).
level_i(1, [2, [2, 1, 3], [invid], 0, 0, 0, [], 0, 0, []]).
struct_i(1, 0, [invid, custid], []).
break_i(1, nvg, 0, 0, 0).
a_i(1, 1, t, 2, 0, []).
v_i(t, o, 1, [invid, custid]).
a_i(2, 1, r, 3, 0, [[[1, regid, regid]]]).
v_i(r, i, 2, [regid]).
v_i(r, o, 2, [regcode]).
a_i(3, 1, r, 1, 0, [[[2, custid, custid]]]).
v_i(r, i, 3, [custid]).
v_i(r, o, 3, [regid]).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(a, 107), t('&Count', 23), t('=', 10), t('&Count', 23), t('+', 5), t('1', 3)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t('&Ids', 23), t('=', 10), t('&Ids', 23), t('+', 5), t(invid, 2)]).
b_line_i(3, 1, 0, cmd, 0, [t(a, 107), t('&Codes', 23), t('=', 10), t('&Codes', 23), t('+', 5), t(regcode, 2)]).
rule_i(0, parm(['&Count', '&Ids', '&Codes'], [])).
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
