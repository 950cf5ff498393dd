/* Select formulas over the invoice lines, each read by a command through
   ex(: the product of the line of the largest quantity (every condition
   goes to SQL), the product of the largest and of the smallest quantity
   among the lines whose quantity exceeds twice &Min (arithmetic SQL cannot
   hold: the lines are walked), the largest quantity itself, the sum of
   the quantities over twice &Min (walked) and the number of lines after
   the first of their invoice (one count SELECT). The products are another
   attribute of the row that holds the maximum or the minimum. */
spec_i([proc, 45, 'Top products', 'TopProd', 0, 0]).
level_i(1, []).
break_i(1, rpt, 0, 0, 0).
b_group_i(1, 0, lit, 0, 0, 0).
attri_i(invid, ['InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i(lineno, ['LineNo', int, 3, 0, 'ZZ9']).
attri_i(prodid, ['ProdId', int, 6, 0, 'ZZZZZ9']).
attri_i(qty, ['Qty', int, 5, 0, 'ZZZZ9']).
attri_i('&Min', ['&Min', int, 5, 0, 'ZZZZ9']).
attri_i('&Top', ['&Top', int, 6, 0, 'ZZZZZ9']).
attri_i('&TopBig', ['&TopBig', int, 6, 0, 'ZZZZZ9']).
attri_i('&LowBig', ['&LowBig', int, 6, 0, 'ZZZZZ9']).
attri_i('&MaxQty', ['&MaxQty', int, 5, 0, 'ZZZZ9']).
attri_i('&SumBig', ['&SumBig', int, 9, 0, 'ZZZZZZZZ9']).
attri_i('&Later', ['&Later', int, 6, 0, 'ZZZZZ9']).
function_i(1, 1, yes, select, 'max(', [], 'Top', qty, [[], 3, [], prodid]).
function_i(1, 2, yes, select, 'max(', [], 'TopBig', qty,
           [[], 3, [[t(qty, 2), t('>', 10), t('&Min', 23), t('*', 6), t('2', 3)]], prodid]).
function_i(1, 3, yes, select, 'min(', [], 'LowBig', qty,
           [[], 3, [[t(qty, 2), t('>', 10), t('&Min', 23), t('*', 6), t('2', 3)]], prodid]).
function_i(1, 4, yes, select, 'max(', [], 'MaxQty', qty, [[], 3, []]).
function_i(1, 5, yes, select, 'sum(', [], 'SumBig', qty,
           [[], 3, [[t(qty, 2), t('>', 10), t('&Min', 23), t('*', 6), t('2', 3)]]]).
function_i(1, 6, yes, select, 'count(', [], 'Later', lineno, [[], 3, [[t(lineno, 2), t('>', 10), t(1, 3)]]]).
b_line_i(1, 1, 0, cmd, 0, [t(a, 107), t('&Top', 23), t('=', 10), t('ex(', 1), t('1', 3), t(')', 4)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t('&TopBig', 23), t('=', 10), t('ex(', 1), t('2', 3), t(')', 4)]).
b_line_i(3, 1, 0, cmd, 0, [t(a, 107), t('&LowBig', 23), t('=', 10), t('ex(', 1), t('3', 3), t(')', 4)]).
b_line_i(4, 1, 0, cmd, 0, [t(a, 107), t('&MaxQty', 23), t('=', 10), t('ex(', 1), t('4', 3), t(')', 4)]).
b_line_i(5, 1, 0, cmd, 0, [t(a, 107), t('&SumBig', 23), t('=', 10), t('ex(', 1), t('5', 3), t(')', 4)]).
b_line_i(6, 1, 0, cmd, 0, [t(a, 107), t('&Later', 23), t('=', 10), t('ex(', 1), t('6', 3), t(')', 4)]).
rule_i(0, parm(['&Min', '&Top', '&TopBig', '&LowBig', '&MaxQty', '&SumBig', '&Later'], [])).
rule_i(0, prop('DTASRC', "7")).
table_i(3, 'INVLINE').
