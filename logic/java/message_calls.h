// The message expressions written into the generated Java code: a message
// of the program's language as a literal, or as a lookup at run time whose
// arguments are an Object array declared and filled before it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/term.h"
#include "logic/core/run.h"

namespace qn::logic {

// msg_text/3: the Java expression (or literal) of a message of the
// generated program; arguments are written as lines before it. Fails
// (nullopt) only when writing those lines fails.
std::optional<std::string> msg_text(Run& run, const engine::Term& key,
                                    const std::vector<engine::Term>& args);
// msg_text/2: msg_text/3 with no arguments.
std::optional<std::string> msg_text(Run& run, const engine::Term& key);

}  // namespace qn::logic
