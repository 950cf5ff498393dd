/* For each line of invoice &InvId: counts the line in &Seen, then a DO
   WHILE whose first turn, counted in &Turns, leaves the FOR EACH (exit,
   139): only the first line is seen. */
spec_i([proc, 42, 'Leaves at the first line', 'FirstLine', 0, 0]).
level_i(1, [3]).
struct_i(1, 0, [invid, lineno], []).
break_i(1, nvg, 0, 0, 0).
lwi_i(1, [[t(invid, 2), t('=', 10), t('&InvId', 23)]]).
b_group_i(1, 0, lit, 0, 0, 0).
attri_i(invid, ['InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i(lineno, ['LineNo', int, 3, 0, 'ZZ9']).
attri_i('&InvId', ['&InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i('&Seen', ['&Seen', int, 4, 0, 'ZZZ9']).
attri_i('&Turns', ['&Turns', int, 4, 0, 'ZZZ9']).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t('&Seen', 23), t('=', 10), t('&Seen', 23), t('+', 5), t('1', 3)]).
b_line_i(3, 1, 0, cmd, 0, [t(do, 114), t('&Turns', 23), t('<', 10), t('10', 3)]).
b_line_i(4, 1, 0, cmd, 0, [t(a, 107), t('&Turns', 23), t('=', 10), t('&Turns', 23), t('+', 5), t('1', 3)]).
b_line_i(5, 1, 0, cmd, 0, [t(exit, 139)]).
b_line_i(6, 1, 0, cmd, 0, [t(enddo, 115)]).
b_line_i(7, 1, 0, cmd, 0, [t(endfor, 128)]).
rule_i(0, parm(['&InvId', '&Seen', '&Turns'], [])).
rule_i(0, prop('DTASRC', "7")).
table_i(3, 'INVLINE').
