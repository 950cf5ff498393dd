// A judge of Informix's own outer join, which neither SQLite nor
// PostgreSQL reads and no parser package knows: the FROM list of a SELECT
// parsed by Informix's grammar,
//
//   from-list  := item { "," item }
//   item       := table [alias] | OUTER table [alias] | OUTER "(" from-list ")"
//
// each list beginning with a table, the group's dominant table. A table
// after OUTER, or a parenthesised list after OUTER, is a subservient group
// of the list it stands in. Informix preserves the rows of a dominant group
// and joins a subservient one by the WHERE part's conditions between the
// two; a column-to-column equality between tables of two groups of which
// neither is the other's dominant group (two subservient tables side by
// side, say) joins nothing Informix preserves, and is refused here.
#pragma once

#include <string>

namespace qn::sqlcheck {

// "" when the statement is sound by the rules above (a statement without
// OUTER is not this judge's: it answers ""), else what is wrong.
std::string informix_outer_verdict(const std::string& sql);

}  // namespace qn::sqlcheck
