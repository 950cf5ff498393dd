/* A procedure that enters an order header and one of its lines, as two
   inserts: the header's "when duplicate" sets &Status to 1; the line is
   entered whatever became of the header, with its own duplicate test.
   Transactions are logged: the program commits at its end. */
spec_i([proc, 51, 'Enters an order and one of its lines', 'NewOrder', 0, 0]).
intt_i.
table_i(1, 'ORDHDR').
table_i(2, 'ORDLINE').
index_i(1, [iordhdr, u, [ordid]]).
index_i(2, [iordline, u, [ordid, lineno]]).
attri_i(ordid, ['OrdId', int, 6, 0, 'ZZZZZ9']).
attri_i(orddate, ['OrdDate', date, 8, 0, '99/99/99']).
attri_i(ordcust, ['OrdCust', char, 20, 0, '']).
attri_i(ordtotal, ['OrdTotal', int, 12, 2, 'ZZZZZZZZZ9.99']).
attri_i(ordstat, ['OrdStat', char, 1, 0, '']).
attri_i(lineno, ['LineNo', int, 3, 0, 'ZZ9']).
attri_i(prodid, ['ProdId', int, 6, 0, 'ZZZZZ9']).
attri_i(lineqty, ['LineQty', int, 5, 0, 'ZZZZ9']).
attri_i(lineamt, ['LineAmt', int, 12, 2, 'ZZZZZZZZZ9.99']).
attri_i('&OrdId', ['&OrdId', int, 6, 0, 'ZZZZZ9']).
attri_i('&Date', ['&Date', date, 8, 0, '99/99/99']).
attri_i('&Cust', ['&Cust', char, 20, 0, '']).
attri_i('&LineNo', ['&LineNo', int, 3, 0, 'ZZ9']).
attri_i('&ProdId', ['&ProdId', int, 6, 0, 'ZZZZZ9']).
attri_i('&Qty', ['&Qty', int, 5, 0, 'ZZZZ9']).
attri_i('&Status', ['&Status', int, 1, 0, '9']).
level_i(1, [0, [], [], 0, 0, 0, [], 0, 0, []]).
struct_i(1, 0, [], []).
break_i(1, ins, 0, 0, 0).
upd_i(1, 1, i, [[ordid, orddate, ordcust, ordtotal, ordstat], [], [], [], []]).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(new, 117)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t(ordid, 2), t('=', 10), t('&OrdId', 23)]).
b_line_i(3, 1, 0, cmd, 0, [t(a, 107), t(orddate, 2), t('=', 10), t('&Date', 23)]).
b_line_i(4, 1, 0, cmd, 0, [t(a, 107), t(ordcust, 2), t('=', 10), t('&Cust', 23)]).
b_line_i(5, 1, 0, cmd, 0, [t(a, 107), t(ordtotal, 2), t('=', 10), t('0', 3)]).
b_line_i(6, 1, 0, cmd, 0, [t(a, 107), t(ordstat, 2), t('=', 10), t('\'O\'', 3)]).
b_line_i(7, 1, 0, cmd, 0, [t(dup, 129)]).
b_line_i(8, 1, 0, cmd, 0, [t(a, 107), t('&Status', 23), t('=', 10), t('1', 3)]).
b_line_i(9, 1, 0, cmd, 0, [t(endnew, 127)]).
level_i(2, [0, [], [], 0, 0, 0, [], 0, 0, []]).
struct_i(2, 0, [], []).
break_i(2, ins, 0, 0, 0).
upd_i(2, 2, i, [[ordid, lineno, prodid, lineqty, lineamt], [], [], [], []]).
b_group_i(2, 0, lit, 0, 0, 0).
b_line_i(10, 2, 0, cmd, 0, [t(new, 117)]).
b_line_i(11, 2, 0, cmd, 0, [t(a, 107), t(ordid, 2), t('=', 10), t('&OrdId', 23)]).
b_line_i(12, 2, 0, cmd, 0, [t(a, 107), t(lineno, 2), t('=', 10), t('&LineNo', 23)]).
b_line_i(13, 2, 0, cmd, 0, [t(a, 107), t(prodid, 2), t('=', 10), t('&ProdId', 23)]).
b_line_i(14, 2, 0, cmd, 0, [t(a, 107), t(lineqty, 2), t('=', 10), t('&Qty', 23)]).
b_line_i(15, 2, 0, cmd, 0, [t(a, 107), t(lineamt, 2), t('=', 10), t('0', 3)]).
b_line_i(16, 2, 0, cmd, 0, [t(endnew, 127)]).
rule_i(0, parm(['&OrdId', '&Date', '&Cust', '&LineNo', '&ProdId', '&Qty', '&Status'], [])).
