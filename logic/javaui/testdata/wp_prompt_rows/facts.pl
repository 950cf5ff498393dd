/* A work panel that a prompt opens (CustPick): its parameter &CustId, its
   subfile Rows showing the repeating level 2 (the columns CustId and
   CustName); its Enter event only hands the line's CustId back, so a click
   on a line returns it. The edit &Region opens the prompt RegionPick with
   &Region. */
spec_i([scr, 31, 'Pick a customer', 'CustPick', 0, 0]).
rule_i(0, parm(['&CustId'], [])).
rule_i(1, prompt([[1], scr, t('&Region', 23), 0, [t(o(scr, 'RegionPick'), 28), t('&Region', 23)]])).
level_i(1, [0]).
level_i(2, [0]).
repeat_i(2, [custid, custname]).
sf_break_i(2, 1).
attri_i(custid, ['CustId', int, 6, 0, 'ZZZZZ9']).
attri_i(custname, ['CustName', char, 20, 0, '']).
attri_i('&CustId', ['&CustId', int, 6, 0, 'ZZZZZ9']).
attri_i('&Region', ['&Region', char, 3, 0, '']).
b_group_i(0, 0, lit, 0, 0, 0).
lit_i(1, 1, window, [rect(0,0,399,299), title(['Pick a customer'])]).
lit_i(2, 1, t('&Region', 23), [rect(10,10,59,29)]).
lit_i(3, 1, s(1), [rect(10,40,389,229), th(20), height(20), ctlname('Rows')]).
lit_i(4, 1, s(t(custid, 2), 1), [width(80), title(['Number'])]).
lit_i(5, 1, s(t(custname, 2), 1), [width(160), title(['Name'])]).
b_line_i(1, 0, 0, cmd, 0, [t(event, 146), t('Enter', 3)]).
b_line_i(2, 0, 0, cmd, 0, [t(a, 107), t('&CustId', 23), t('=', 10), t(custid, 2)]).
b_line_i(3, 0, 0, cmd, 0, [t(return, 118)]).
b_line_i(4, 0, 0, cmd, 0, [t(endevent, 147)]).
