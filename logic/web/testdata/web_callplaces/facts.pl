/* A web panel over RMI whose Start event calls a program of this generator
   named with its place: once where it runs (another server) and once with
   no place. */
spec_i([web, 16, 'Places', 'Places', 0, 0]).
level_i(1, [0]).
struct_i(1, 0, [], []).
attri_i('&Qty', ['&Qty', int, 9, 0, 'ZZZZZZZZ9']).
attri_i('&Price', ['&Price', int, 9, 0, 'ZZZZZZZZ9']).
rule_i(0, prop('REMOTE_CALLS', 'SUN_RMI')).
pgm_parm_i('PCALCTAX', 1, i, [int, 9, 0, 0]).
pgm_parm_i('PCALCTAX', 2, o, [int, 9, 0, 0]).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(event, 146), t('Start', 3)]).
b_line_i(2, 1, 0, cmd, 0, [t(callother, 163), t('''PCalcTax''', 3), t(',', 7), t('''Server''', 3), t(',', 7), t('&Qty', 23), t(',', 7), t('&Price', 23)]).
b_line_i(3, 1, 0, cmd, 0, [t(callother, 163), t('''PCalcTax''', 3), t(',', 7), t('''''', 3), t(',', 7), t('&Qty', 23), t(',', 7), t('&Price', 23)]).
b_line_i(4, 1, 0, cmd, 0, [t(endevent, 147)]).
