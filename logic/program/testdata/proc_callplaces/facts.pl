/* A procedure with two parameters, over RMI, that calls programs named with
   their places: this generator's program handed the procedure's own
   holders, the same program with arguments where it runs (another server,
   twice) and with no place, and a program of another generator. */
spec_i([proc, 26, 'Calls with places', 'CallPlaces', 0, 0]).
level_i(1, []).
break_i(1, rpt, 0, 0, 0).
b_group_i(1, 0, lit, 0, 0, 0).
attri_i('&Amount', ['&Amount', int, 9, 0, 'ZZZZZZZZ9']).
attri_i('&Tax', ['&Tax', int, 9, 0, 'ZZZZZZZZ9']).
attri_i('&Rate', ['&Rate', int, 9, 0, 'ZZZZZZZZ9']).
rule_i(0, parm(['&Amount', '&Tax'], [])).
rule_i(0, prop('REMOTE_CALLS', 'SUN_RMI')).
pgm_gen_i('Legacy', 3).
pgm_gen_i(pcalctax, 11).
pgm_parm_i('PCALCTAX', 1, i, [int, 9, 0, 0]).
pgm_parm_i('PCALCTAX', 2, o, [int, 9, 0, 0]).
b_line_i(1, 1, 0, cmd, 0, [t(callother, 163), t('''PCalcTax''', 3), t(',', 7), t('''Server''', 3)]).
b_line_i(2, 1, 0, cmd, 0, [t(callother, 163), t('''PCalcTax''', 3), t(',', 7), t('''Server''', 3), t(',', 7), t('&Rate', 23), t(',', 7), t('&Tax', 23)]).
b_line_i(3, 1, 0, cmd, 0, [t(callother, 163), t('''PCalcTax''', 3), t(',', 7), t('''''', 3), t(',', 7), t('&Rate', 23), t(',', 7), t('&Tax', 23)]).
b_line_i(4, 1, 0, cmd, 0, [t(callother, 163), t('''PCalcTax''', 3), t(',', 7), t('''Server''', 3), t(',', 7), t('&Tax', 23), t(',', 7), t('&Rate', 23)]).
b_line_i(5, 1, 0, cmd, 0, [t(callother, 163), t('''Legacy''', 3), t(',', 7), t('''/old/bin''', 3), t(',', 7), t('&Rate', 23)]).
