/* Line &Old of invoice &InvId gets the number &New: the update changes
   LineNo, a part of the key, and must find the row by the number read. */
spec_i([proc, 45, 'Renumbers a line', 'RenumLine', 0, 0]).
level_i(1, [3]).
struct_i(1, 0, [invid, lineno], []).
break_i(1, nvg, 0, 0, 0).
lwi_i(1, [[t(invid, 2), t('=', 10), t('&InvId', 23)], [t(lineno, 2), t('=', 10), t('&Old', 23)]]).
upd_i(1, 3, u, [[lineno], [], [], [invid, lineno], []]).
b_group_i(1, 0, lit, 0, 0, 0).
attri_i(invid, ['InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i(lineno, ['LineNo', int, 3, 0, 'ZZ9']).
attri_i('&InvId', ['&InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i('&Old', ['&Old', int, 3, 0, 'ZZ9']).
attri_i('&New', ['&New', int, 3, 0, 'ZZ9']).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t(lineno, 2), t('=', 10), t('&New', 23)]).
b_line_i(3, 1, 0, cmd, 0, [t(endfor, 128)]).
rule_i(0, parm(['&InvId', '&Old', '&New'], [])).
rule_i(0, prop('DTASRC', "7")).
table_i(3, 'INVLINE').
