/* The first line of invoice &InvId (a where item of the c(Tokens, Kind)
   shape, which the SELECT takes) whose quantity exceeds twice &Min
   (arithmetic the SELECT cannot hold: tested on each row once read):
   &Line and &Qty take its number and quantity, &N counts the lines the
   body ran for. A first line that fails the quantity's test is passed
   over: the level goes on until a line meets it or the lines end. */
spec_i([proc, 44, 'First big line', 'FirstBig', 0, 0]).
level_i(1, [3]).
struct_i(1, 0, [invid, lineno, qty], []).
break_i(1, xfst, 0, 0, 0).
lwi_i(1, [c([t(invid, 2), t('=', 10), t('&InvId', 23)], []),
          c([t(qty, 2), t('>', 10), t('&Min', 23), t('*', 6), t('2', 3)], [])]).
b_group_i(1, 0, lit, 0, 0, 0).
attri_i(invid, ['InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i(lineno, ['LineNo', int, 3, 0, 'ZZ9']).
attri_i(qty, ['Qty', int, 5, 0, 'ZZZZ9']).
attri_i('&InvId', ['&InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i('&Min', ['&Min', int, 5, 0, 'ZZZZ9']).
attri_i('&Line', ['&Line', int, 3, 0, 'ZZ9']).
attri_i('&Qty', ['&Qty', int, 5, 0, 'ZZZZ9']).
attri_i('&N', ['&N', int, 4, 0, 'ZZZ9']).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t('&Line', 23), t('=', 10), t(lineno, 2)]).
b_line_i(3, 1, 0, cmd, 0, [t(a, 107), t('&Qty', 23), t('=', 10), t(qty, 2)]).
b_line_i(4, 1, 0, cmd, 0, [t(a, 107), t('&N', 23), t('=', 10), t('&N', 23), t('+', 5), t('1', 3)]).
b_line_i(5, 1, 0, cmd, 0, [t(endfor, 128)]).
rule_i(0, parm(['&InvId', '&Min', '&Line', '&Qty', '&N'], [])).
rule_i(0, prop('DTASRC', "7")).
table_i(3, 'INVLINE').
