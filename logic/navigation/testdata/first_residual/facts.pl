/* The first INVOICE only (xfst) whose number differs from &X + 1
   (arithmetic the SELECT cannot hold): the condition is tested on each
   row once it is read; a row that fails it is passed over. */
spec_i([proc, 2, 'First invoice', 'PFirst', 0, 0]).
model_num_i(1).
pgm_id([2, proc, 'PFirst']).
attri_i('&X', ['&X', int, 9, 0, '', 1]).
attri_i(invid, [invid, int, 9, 0, '', 1]).
level_i(1, [invoice, [invoice], [invid], 0, 0, 0,
            [[t(invid, 2), t('<>', 10), t('&X', 23), t('+', 5), t('1', 3)]], 0, 0, []]).
struct_i(1, 0, [invid], []).
break_i(1, xfst, 0, 0, 0).
