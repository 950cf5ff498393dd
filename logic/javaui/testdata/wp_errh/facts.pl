/* Work panel browsing the products. */
spec_i([scr, 8, 'Browse products', 'Browse', 0, 0]).
level_i(1, [0]).
level_i(2, [4, [4], [prodid], 0, 0, 0, [], 0, 0, []]).
table_i(4, 'PRODUCT').
struct_i(1, 0, [], []).
struct_i(2, 1, [prodid, proddsc], []).
repeat_i(2, [prodid, proddsc]).
ta_i(2, [[prodid, proddsc]]).
a_i(1, 2, t, 4, [], []).
v_i(t, o, 1, [prodid, proddsc]).
attri_i(prodid, ['ProdId', int, 6, 0, 'ZZZZZ9']).
attri_i(proddsc, ['ProdDsc', char, 40, 0, '']).
b_line_i(1, 0, 0, cmd, 0, [t('', 146), t(refresh, 2)]).
b_line_i(2, 0, 0, cmd, 0, [t('', 147)]).
lit_i(1, 1, window, [rect(0,0,399,299), title(['Products'])]).
lit_i(2, 1, s(1), [rect(10,10,389,239), th(20), height(18), ctlname('Products')]).
lit_i(3, 1, s(t(prodid, 2), 1), [width(80)]).
lit_i(4, 1, s(t(proddsc, 2), 1), [width(300)]).
lit_i(5, 1, button('Refresh'), [rect(210,250,289,274)]).
lit_i(6, 1, button('Cancel'), [rect(300,250,379,274)]).
b_line_i(3, 0, 0, cmd, 0, [t('', 146), t([t('Products', 3), t('Click', 0)], 0)]).
b_line_i(4, 0, 0, cmd, 0, [t('', 147)]).
/* The default error handler DbErr (rule a(30)): the subroutine keeps the
   status, the operation and the table of the failed statement and the
   database's message in &ErrCode, &ErrOp, &ErrTbl and &ErrMsg. */
attri_i('&ErrCode', ['&ErrCode', int, 3, 0, 'ZZ9']).
attri_i('&ErrOp', ['&ErrOp', char, 20, 0, '']).
attri_i('&ErrTbl', ['&ErrTbl', char, 20, 0, '']).
attri_i('&ErrMsg', ['&ErrMsg', char, 200, 0, '']).
b_line_i(5, 0, 0, cmd, 0, [t(sub, 143), t('\'DbErr\'', 3)]).
b_line_i(6, 0, 0, cmd, 0, [t(a, 107), t('&ErrCode', 23), t('=', 10), t('Err', 23)]).
b_line_i(7, 0, 0, cmd, 0, [t(a, 107), t('&ErrOp', 23), t('=', 10), t('Qnoper', 23)]).
b_line_i(8, 0, 0, cmd, 0, [t(a, 107), t('&ErrTbl', 23), t('=', 10), t('Qnerrtbl', 23)]).
b_line_i(9, 0, 0, cmd, 0, [t(a, 107), t('&ErrMsg', 23), t('=', 10), t('Errmsg', 23)]).
b_line_i(10, 0, 0, cmd, 0, [t(endsub, 144)]).
rule_i(1, rule([a(30, ['DbErr'])], 0, 0, 0)).
