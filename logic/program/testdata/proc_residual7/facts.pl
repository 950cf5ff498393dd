/* Seven conditions of a level over INVLINE: two on the row that SQL takes
   (Qty > 100, InvId <= 100), two on the row it cannot (arithmetic: tested
   on each row once read, a failing row passed over), three on the
   program's variables alone (&X > 1, &S <> '', &S = 'A': tested at each
   turn of the loop, before the row). &N counts the lines that pass and
   &Sum adds their quantities. */
spec_i([proc, 48, 'Selected lines', 'SelLines', 0, 0]).
level_i(1, [3]).
struct_i(1, 0, [invid, lineno, qty], []).
break_i(1, nvg, 0, 0, 0).
lwi_i(1, [[t(qty, 2), t('>', 10), t('100', 3)], [t('&X', 23), t('>', 10), t('1', 3)],
          [t(invid, 2), t('<>', 10), t('&X', 23), t('+', 5), t('1', 3)],
          [t('&S', 23), t('<>', 10), t('''''', 3)],
          [t(qty, 2), t('<', 10), t('&X', 23), t('*', 6), t('2', 3)],
          [t('&S', 23), t('=', 10), t('''A''', 3)],
          [t(invid, 2), t('<=', 10), t('100', 3)]]).
b_group_i(1, 0, lit, 0, 0, 0).
attri_i(invid, ['InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i(lineno, ['LineNo', int, 3, 0, 'ZZ9']).
attri_i(qty, ['Qty', int, 5, 0, 'ZZZZ9']).
attri_i('&X', ['&X', int, 8, 0, 'ZZZZZZZ9']).
attri_i('&S', ['&S', char, 10, 0, '']).
attri_i('&N', ['&N', int, 4, 0, 'ZZZ9']).
attri_i('&Sum', ['&Sum', int, 9, 0, 'ZZZZZZZZ9']).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t('&N', 23), t('=', 10), t('&N', 23), t('+', 5), t('1', 3)]).
b_line_i(3, 1, 0, cmd, 0, [t(a, 107), t('&Sum', 23), t('=', 10), t('&Sum', 23), t('+', 5), t(qty, 2)]).
b_line_i(4, 1, 0, cmd, 0, [t(endfor, 128)]).
rule_i(0, parm(['&X', '&S', '&N', '&Sum'], [])).
rule_i(0, prop('DTASRC', "7")).
table_i(3, 'INVLINE').
