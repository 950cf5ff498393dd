/* A web panel without a form whose MENUBAR property names the menu bar MainBar (as a model
   writes it, in upper and lower case): the page loads the menu scripts and draws the bar. */
spec_i([web, 16, 'Start page', 'Home', 0, 0]).
level_i(1, [0]).
struct_i(1, 0, [], []).
rule_i(0, prop('MENUBAR', 'MainBar')).
