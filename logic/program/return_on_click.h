// Prompts whose Enter event only hands values back: the attributes a click
// on a row returns, one for each parameter of the program.
#pragma once

#include <optional>
#include <string>

#include "engine/term.h"
#include "logic/core/run.h"

namespace qn::logic {

// return_on_click_lines/1 (Attributes): the recorded return_on_click_i/1,
// else the Enter event's lines (from the header after a 146 line whose
// second token is the constant Enter, up to its 147 line, in the level's
// lit groups) when they are only "&variable = attribute" assignments and
// returns, the last a return: for each program parameter in order, the
// attribute of the first assignment to it. Succeeds, recording the list,
// when every parameter is assigned and there is at least one.
std::optional<engine::Term> return_on_click_lines(Run& run);

// row_return_link/2 (Level, Subfile): in web and work panels whose click
// on a row returns values (return_on_click_lines/1), the row's Link
// property set to the return call with those attributes. In a web panel
// the subfile's Link is the page's "javascript:QN_js_return(...)" with the
// row's values; in a work panel the subfile's setLink names the routine
// row_return_<N> (row_return_routine/2) that hands the clicked row's values
// back. Anything else writes nothing and succeeds.
bool row_return_link(Run& run, const engine::Term& level, const engine::Term& subfile);

// The routine a work panel's row Link names: the clicked row's values into
// the variables (eventLevelContext), each program parameter assigned its
// attribute as the Enter event does, then the panel's return. Nothing
// outside work panels or without a return on click.
bool row_return_routine(Run& run, const engine::Term& level, const engine::Term& subfile);
std::string row_return_routine_name(const engine::Term& subfile);

}  // namespace qn::logic
