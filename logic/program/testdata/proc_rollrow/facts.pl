/* Transactions are logged. Every invoice moves to the customer &CustId;
   invoice 1's move is rolled back, the others stand (no commit command:
   the program's end commits them). */
spec_i([proc, 41, 'Moves invoices to a customer', 'MoveInv', 0, 0]).
level_i(1, [2]).
struct_i(1, 0, [invid, custid], []).
break_i(1, nvg, 0, 0, 0).
upd_i(1, 2, u, [[custid], [], [], [invid], []]).
b_group_i(1, 0, lit, 0, 0, 0).
attri_i(invid, ['InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i(custid, ['CustId', int, 6, 0, 'ZZZZZ9']).
attri_i('&CustId', ['&CustId', int, 6, 0, 'ZZZZZ9']).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t(custid, 2), t('=', 10), t('&CustId', 23)]).
b_line_i(3, 1, 0, cmd, 0, [t(if, 109), t(invid, 2), t('=', 10), t('1', 3)]).
b_line_i(4, 1, 0, cmd, 0, [t(rollback, 157)]).
b_line_i(5, 1, 0, cmd, 0, [t(endif, 111)]).
b_line_i(6, 1, 0, cmd, 0, [t(endfor, 128)]).
rule_i(0, parm(['&CustId'], [])).
rule_i(0, prop('DTASRC', "7")).
intt_i.
table_i(2, 'INVOICE').
