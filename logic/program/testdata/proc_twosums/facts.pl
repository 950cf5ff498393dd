/* The totals of every shipment's two amounts, ShipAmountA into &TotalA
   and ShipAmountB into &TotalB: two attributes alike in their first nine
   letters, summed by one SELECT. */
spec_i([proc, 46, 'Sums shipments', 'ShipTotals', 0, 0]).
level_i(1, [6]).
struct_i(1, 0, [shipid, shipamounta, shipamountb], []).
break_i(1, nvg, 0, 0, 0).
b_group_i(1, 0, lit, 0, 0, 0).
attri_i(shipid, ['ShipId', int, 6, 0, 'ZZZZZ9']).
attri_i(shipamounta, ['ShipAmountA', int, 9, 0, 'ZZZZZZZZ9']).
attri_i(shipamountb, ['ShipAmountB', int, 9, 0, 'ZZZZZZZZ9']).
attri_i('&TotalA', ['&TotalA', int, 9, 0, 'ZZZZZZZZ9']).
attri_i('&TotalB', ['&TotalB', int, 9, 0, 'ZZZZZZZZ9']).
b_line_i(1, 1, 0, cmd, 0, [t(for, 121)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t('&TotalA', 23), t('=', 10), t('&TotalA', 23), t('+', 5), t(shipamounta, 2)]).
b_line_i(3, 1, 0, cmd, 0, [t(a, 107), t('&TotalB', 23), t('=', 10), t('&TotalB', 23), t('+', 5), t(shipamountb, 2)]).
b_line_i(4, 1, 0, cmd, 0, [t(endfor, 128)]).
rule_i(0, parm(['&TotalA', '&TotalB'], [])).
rule_i(0, prop('DTASRC', "7")).
table_i(6, 'SHIPMENT').
