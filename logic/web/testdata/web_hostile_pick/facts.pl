/* Web panel a prompt opens whose rows hand back a text: a click on a line's number returns
   the customer's number and name to the opener. An edit of a four-digit quantity, and a
   label whose font the Start event sets from a variable. */
spec_i([web, 16, 'Pick a customer by name', 'NamePick', 0, 0]).
level_i(1, [0]).
level_i(2, [1, [1], [custid], 0, 0, 0, [], 0, 0, []]).
struct_i(1, 0, [], []).
struct_i(2, 1, [custid, custname], []).
repeat_i(2, [custid, custname]).
sf_break_i(2, 1).
attri_i(custid, ['CustId', int, 6, 0, 'ZZZZZ9']).
attri_i(custname, ['CustName', char, 30, 0, '']).
attri_i('&CustId', ['&CustId', int, 6, 0, 'ZZZZZ9']).
attri_i('&CustName', ['&CustName', char, 30, 0, '']).
attri_i('&Qty', ['&Qty', int, 4, 0, 'ZZZ9']).
attri_i('&Font', ['&Font', char, 40, 0, '']).
attri_i('&Alert', ['&Alert', char, 20, 0, '']).
table_i(1, 'CUSTOMER').
rule_i(0, parm(['&CustId', '&CustName'], [])).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(event, 146), t('Start', 3)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t('&Font', 23), t('=', 10), t('cgiget(', 1), t('"_FONT"', 3), t(')', 4)]).
b_line_i(3, 1, 0, cmd, 0, [t(a, 107), t([t('&Alert', 23), t('Fontname', 2)], 29), t('=', 10), t('&Font', 23)]).
b_line_i(4, 1, 0, cmd, 0, [t(endevent, 147)]).
b_line_i(5, 1, 0, cmd, 0, [t(event, 146), t('Enter', 3)]).
b_line_i(6, 1, 0, cmd, 0, [t(a, 107), t('&CustId', 23), t('=', 10), t(custid, 2)]).
b_line_i(7, 1, 0, cmd, 0, [t(a, 107), t('&CustName', 23), t('=', 10), t(custname, 2)]).
b_line_i(8, 1, 0, cmd, 0, [t(return, 118)]).
b_line_i(9, 1, 0, cmd, 0, [t(endevent, 147)]).
lit_i(1, 1, t('Pick a customer', 3), [font('Arial', 14, [bold])]).
lit_i(2, 1, s(1), []).
lit_i(3, 1, s(t(custid, 2), 1), [title(['Number'])]).
lit_i(4, 1, s(t(custname, 2), 1), [title(['Name'])]).
lit_i(5, 1, t('&Qty', 23), [ctrltype(edit, 0)]).
lit_i(6, 1, t('&Alert', 23), [ctrltype(edit, 0), font('Verdana', 10, [bold])]).
lit_i(7, 1, t('&Font', 23), [ctrltype(edit, 0)]).
html_i(1, text('<h2>')).
html_i(2, ctl(1)).
html_i(3, text('</h2>')).
html_i(4, ctl(5)).
html_i(5, ctl(6)).
html_i(6, ctl(7)).
html_i(7, sfl(2)).
