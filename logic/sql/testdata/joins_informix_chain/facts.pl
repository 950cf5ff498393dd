/* A level on INVOICE that reads each invoice's customer and the
   customer's region, both outer joins (an invoice without its customer,
   or a customer without its region, is kept): the read of REGION takes
   its key from the read of CUSTOMER, so it is joined after it and
   outer-joined to CUSTOMER, not to INVOICE. On informix. */
spec_i([proc, 5, 'Invoices by region', 'PReg', 0, 0]).
model_num_i(1).
pgm_id([5, proc, 'PReg']).
rule_i(0, prop('DTASRC', "11")).
rule_i(0, prop('JOIN_TYPE', 'outer')).
table_i(1, 'CUSTOMER').
table_i(2, 'INVOICE').
table_i(3, 'REGION').
attri_i(custid, ['CustId', int, 6, 0, 'ZZZZZ9']).
attri_i(custname, ['CustName', char, 30, 0, '']).
attri_i(regid, ['RegId', int, 4, 0, 'ZZZ9']).
attri_i(regname, ['RegName', char, 20, 0, '']).
attri_i(invid, ['InvId', int, 8, 0, 'ZZZZZZZ9']).
index_i(1, [icust, u, [custid]]).
index_i(2, [iinv, u, [invid]]).
index_i(3, [ireg, u, [regid]]).
level_i(1, [2, [2], [invid], 0, 0, 0, [], 0, 0, []]).
struct_i(1, 0, [invid, custid], []).
a_i(t1, 1, t, 2, x, []).
v_i(t, o, t1, [invid, custid]).
a_i(r1, 1, r, 1, x, [[[2, custid, custid]]]).
v_i(r, i, r1, [custid]).
v_i(r, o, r1, [custname, regid]).
a_i(r2, 1, r, 3, x, [[[1, regid, regid]]]).
v_i(r, i, r2, [regid]).
v_i(r, o, r2, [regname]).
/* The level's group counts the invoices it is given (&Count) and adds up
   their numbers (&Ids), so that a run shows which rows the join yields. */
attri_i('&Count', ['&Count', int, 6, 0, 'ZZZZZ9']).
attri_i('&Ids', ['&Ids', int, 8, 0, 'ZZZZZZZ9']).
b_group_i(1, 1, cmd, 0, 0, 0).
b_line_i(1, 1, 1, cmd, 0, [t(a, 107), t('&Count', 23), t('=', 10), t('&Count', 23), t('+', 5), t('1', 3)]).
b_line_i(2, 1, 1, cmd, 0, [t(a, 107), t('&Ids', 23), t('=', 10), t('&Ids', 23), t('+', 5), t(invid, 2)]).
