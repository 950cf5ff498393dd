/*
 * Maps an object kind name to the class id the generated classes use, by scanning eight fixed
 * pairs; any other kind gives nullopt.
 */
#include "logic/core/object_kinds.h"

#include <utility>

namespace qn::logic {

std::optional<int64_t> obj_classid(std::string_view kind) {
  static const std::pair<const char*, int64_t> ids[] = {{"trn", 0},  {"proc", 1}, {"rpt", 2},
                                                        {"mnu", 3},  {"scr", 4},  {"web", 13},
                                                        {"ext", 14}, {"mbr", 17}};
  for (const auto& [k, id] : ids) {
    if (kind == k) return id;
  }
  return std::nullopt;
}

}  // namespace qn::logic
