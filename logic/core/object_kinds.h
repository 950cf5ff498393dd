// The object kinds of a model as the generated classes number them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qn::logic {

// obj_classid/2: class id of a kind; nullopt for a kind without one.
// (Program names of a kind: logic/core/java_naming.h.)
std::optional<int64_t> obj_classid(std::string_view kind);

}  // namespace qn::logic
