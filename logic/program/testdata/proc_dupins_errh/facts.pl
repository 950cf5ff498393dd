/* proc_dupins under a default error handler (Oops, which adds 100 to
   &Dups): a duplicate the "when duplicate" command takes care of is the
   program's, and never reaches the handler. */
spec_i([proc, 40, 'Adds a customer', 'AddCust', 0, 0]).
level_i(1, [1]).
struct_i(1, 0, [custid, custname], []).
break_i(1, ins, 0, 0, 0).
upd_i(1, 1, i, [[custid, custname], [], [], [], []]).
b_group_i(1, 0, lit, 0, 0, 0).
b_group_i(0, 0, lit, 0, 0, 0).
attri_i(custid, ['CustId', int, 6, 0, 'ZZZZZ9']).
attri_i(custname, ['CustName', char, 30, 0, '']).
attri_i('&CustId', ['&CustId', int, 6, 0, 'ZZZZZ9']).
attri_i('&Name', ['&Name', char, 30, 0, '']).
attri_i('&Dups', ['&Dups', int, 4, 0, 'ZZZ9']).
b_line_i(1, 1, 0, cmd, 0, [t(new, 117)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t(custid, 2), t('=', 10), t('&CustId', 23)]).
b_line_i(3, 1, 0, cmd, 0, [t(a, 107), t(custname, 2), t('=', 10), t('&Name', 23)]).
b_line_i(4, 1, 0, cmd, 0, [t(dup, 129)]).
b_line_i(5, 1, 0, cmd, 0, [t(a, 107), t('&Dups', 23), t('=', 10), t('&Dups', 23), t('+', 5), t('1', 3)]).
b_line_i(6, 1, 0, cmd, 0, [t(endnew, 127)]).
b_line_i(7, 0, 0, cmd, 0, [t(return, 118)]).
b_line_i(8, 0, 0, cmd, 0, [t(sub, 143), t('\'Oops\'', 3)]).
b_line_i(9, 0, 0, cmd, 0, [t(a, 107), t('&Dups', 23), t('=', 10), t('&Dups', 23), t('+', 5), t('100', 3)]).
b_line_i(10, 0, 0, cmd, 0, [t(endsub, 144)]).
rule_i(0, parm(['&CustId', '&Name', '&Dups'], [])).
rule_i(0, prop('DTASRC', "7")).
rule_i(1, rule([a(30, ['Oops'])], 0, 0, 0)).
table_i(1, 'CUSTOMER').
