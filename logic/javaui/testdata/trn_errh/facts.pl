/* The sample model's Customer (t0006.spc): one level over the table
   CUSTOMER, keyed by CustId, that inserts, updates and deletes its row; the
   form in the older lit_i/3 form with the standard buttons Enter, Delete,
   First and Next and a Cancel button. */
spec_i([trn, 6, 'Customers', 'Customer', 0, 0]).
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
upd_i(1, 1, d, [[], [], [], [custid], []]).
lit_i(1, window, [rect(0, 0, 399, 159), title(['Customers'])]).
lit_i(1, t(custid, 2), [pos(1, 1), rect(120, 10, 179, 29)]).
lit_i(1, t(custname, 2), [pos(2, 1), rect(120, 40, 359, 59)]).
lit_i(1, button('Enter'), [pos(4, 1), rect(10, 100, 79, 124)]).
lit_i(1, button('Delete'), [pos(4, 2), rect(90, 100, 159, 124)]).
lit_i(1, button('First'), [pos(4, 3), rect(170, 100, 239, 124)]).
lit_i(1, button('Next'), [pos(4, 4), rect(250, 100, 319, 124)]).
lit_i(1, button('Cancel'), [pos(4, 5), rect(330, 100, 389, 124)]).
/* The object loop's logging flag (xbase_tint is not N), as a run sets it
   before every object: the level's end commits or rolls back. */
intt_i.
/* The default error handler DbErr (rule a(30)): the subroutine keeps the
   status, the operation and the table of the failed statement and the
   database's message in &ErrCode, &ErrOp, &ErrTbl and &ErrMsg. */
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
