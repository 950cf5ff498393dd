/* Customer in a multi-tier application: remote calls through SUN_RMI and
   the database on the application server appsrv, MTIER_OPT unset. The
   client class keeps the form, the server class the navigation; Enter and
   Cancel buttons. */
spec_i([trn, 6, 'Customers', 'Customer', 0, 0]).
rule_i(0, prop('REMOTE_CALLS', "SUN_RMI")).
rule_i(0, prop('QNDB_LOCATION', "appsrv")).
level_i(1, [1, [1], [custid], [], 0, 0, [], 0, 0, []]).
struct_i(1, 0, [custid, custname], []).
ta_i(1, [[custid, custname]]).
table_i(1, 'CUSTOMER').
index_i(1, [icustomer, u, [custid]]).
attri_i(custid, ['CustId', int, 6, 0, 'ZZZZZ9']).
attri_i(custname, ['CustName', char, 30, 0, '']).
a_i(1, 1, t, 1, [], []).
v_i(t, o, 1, [custid, custname]).
upd_i(1, 1, i, [[custid, custname], [], [], [], []]).
upd_i(1, 1, u, [[custname], [], [], [custid], []]).
intt_i.
lit_i(1, window, [rect(0, 0, 399, 159), title(['Customers'])]).
lit_i(1, t(custid, 2), [rect(120, 10, 179, 29)]).
lit_i(1, t(custname, 2), [rect(120, 40, 359, 59)]).
lit_i(1, button('Enter'), [ctlname('Enter'), rect(10, 100, 79, 124)]).
lit_i(1, button('Cancel'), [rect(330, 100, 389, 124)]).
/* The default error handler DbErr (rule a(30)), a subroutine of the level-2
   command group: it keeps the status, the operation and the table of the
   failed statement and the database's message in &ErrCode, &ErrOp, &ErrTbl
   and &ErrMsg. The statements run on the server. */
attri_i('&ErrCode', ['&ErrCode', int, 3, 0, 'ZZ9']).
attri_i('&ErrOp', ['&ErrOp', char, 20, 0, '']).
attri_i('&ErrTbl', ['&ErrTbl', char, 20, 0, '']).
attri_i('&ErrMsg', ['&ErrMsg', char, 200, 0, '']).
b_group_i(2, 1, cmd, 0, 0, 0).
b_line_i(1, 2, 1, cmd, 0, [t(sub, 143), t('\'DbErr\'', 3)]).
b_line_i(2, 2, 1, cmd, 0, [t(a, 107), t('&ErrCode', 23), t('=', 10), t('Err', 23)]).
b_line_i(3, 2, 1, cmd, 0, [t(a, 107), t('&ErrOp', 23), t('=', 10), t('Qnoper', 23)]).
b_line_i(4, 2, 1, cmd, 0, [t(a, 107), t('&ErrTbl', 23), t('=', 10), t('Qnerrtbl', 23)]).
b_line_i(5, 2, 1, cmd, 0, [t(a, 107), t('&ErrMsg', 23), t('=', 10), t('Errmsg', 23)]).
b_line_i(6, 2, 1, cmd, 0, [t(endsub, 144)]).
rule_i(1, rule([a(30, ['DbErr'])], 0, 0, 0)).
