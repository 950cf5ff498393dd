/* A web panel whose event group also holds a print line (block 9): its Start event sets &Msg. */
spec_i([web, 16, 'Notice', 'Notice', 0, 0]).
level_i(1, [0]).
struct_i(1, 0, [], []).
b_group_i(1, 0, lit, 0, 0, 0).
b_line_i(1, 1, 0, cmd, 0, [t(event, 146), t('Start', 3)]).
b_line_i(2, 1, 0, cmd, 0, [t(a, 107), t('&Msg', 23), t('=', 10), t('''hi''', 3)]).
b_line_i(3, 1, 0, cmd, 0, [t(endevent, 147)]).
b_line_i(4, 1, 0, line, 0, [pb(9)]).
lit_i(1, 9, window, [rectpixels([0, 0, 640, 20])]).
lit_i(2, 9, t('''Hello''', 3), [rect(0, 0, 400, 16)]).
attri_i('&Msg', ['&Msg', char, 20, 0, '']).
