/* A report whose subroutine Audit navigates: the main FOR EACH (level 1,
   CUSTOMER by name) calls Audit for each row, and Audit's own FOR EACH
   (level 2, CUSTOMER by number, the lines 5 and 6 between its start line 4
   and its end line 7) prints each customer's number and adds it to
   &Count. */
spec_i([rpt, 30, 'Audits customers', 'Audit', 0, 0]).
level_i(1, [1, [1], [custname], 0, 0, 0, [], 0, 0, []]).
level_i(2, [1, [1], [custid], 0, 0, 0, [], 0, 0, []]).
struct_i(1, 0, [custid, custname], []).
struct_i(2, 0, [custid], []).
break_i(1, nvg, 0, 0, 0).
break_i(2, nvg, 0, 0, 0).
start_i(1, 0, 0, [[[custid, 2, '&From', '>=']], many]).
start_i(2, 0, 0, [[[custid, 2, '&From', '>=']], many]).
b_group_i(0, 0, lit, 0, 0, 0).
b_group_i(1, 0, lit, 0, 0, 0).
b_group_i(2, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(a, 107), t('&Name', 23), t('=', 10), t(custname, 2)]).
b_line_i(2, 1, 0, cmd, 0, [t(do, 145), t('Audit', 3)]).
b_line_i(3, 0, 0, cmd, 0, [t(return, 118)]).
b_line_i(4, 0, 0, cmd, 0, [t(sub, 143), t('Audit', 3)]).
b_line_i(5, 2, 0, line, 0, [pb(1)]).
b_line_i(6, 2, 0, cmd, 0, [t(a, 107), t('&Count', 23), t('=', 10), t('&Count', 23), t('+', 5), t(custid, 2)]).
b_line_i(7, 0, 0, cmd, 0, [t(endsub, 144)]).
/* The block Audit prints: the customer's number. */
lit_i(1, 1, window, [rectpixels([0, 0, 640, 20])]).
lit_i(2, 1, t(custid, 2), [rect(0, 2, 60, 18)]).
attri_i(custid, ['CustId', int, 6, 0, 'ZZZZZ9']).
attri_i(custname, ['CustName', char, 30, 0, '']).
attri_i('&From', ['&From', int, 6, 0, 'ZZZZZ9']).
attri_i('&Count', ['&Count', int, 6, 0, 'ZZZZZ9']).
attri_i('&Name', ['&Name', char, 30, 0, '']).
rule_i(0, parm(['&From', '&Count'], [])).
table_i(1, 'CUSTOMER').
