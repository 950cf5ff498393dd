/* Seven conditions of a level over INVOICE: two on the row that SQL
   takes (the WHERE of the SELECT), two on the row it cannot (arithmetic:
   tested on each row once it is read, a failing row passed over), three
   on the program's variables alone (the loop's header). */
spec_i([proc, 2, 'Selected invoices', 'PSel', 0, 0]).
model_num_i(1).
pgm_id([2, proc, 'PSel']).
attri_i('&X', ['&X', int, 9, 0, '', 1]).
attri_i('&S', ['&S', char, 10, 0, '', 1]).
attri_i(invid, [invid, int, 9, 0, '', 1]).
attri_i(total, [total, int, 9, 0, '', 1]).
level_i(1, [invoice, [invoice], [invid], 0, 0, 0,
            [[t(total, 2), t('>', 10), t('100', 3)], [t('&X', 23), t('>', 10), t('1', 3)],
             [t(invid, 2), t('<>', 10), t('&X', 23), t('+', 5), t('1', 3)],
             [t('&S', 23), t('<>', 10), t('''''', 3)],
             [t(total, 2), t('<', 10), t('&X', 23), t('*', 6), t('2', 3)],
             [t('&S', 23), t('=', 10), t('''A''', 3)],
             [t(invid, 2), t('<=', 10), t('50', 3)]], 0, 0, []]).
struct_i(1, 0, [invid, total], []).
