/*
 * Exposes one generator as automation methods on an AutomationServer. The constructor selects the
 * generator's descriptor and dialog title by id, add_methods registers SetModelPath, SetUserName
 * and Generate under method numbers 1 to 3, and each handler checks its positional parameters
 * before calling the method. Generate hands the run to the shared Generation and then reads that
 * object's results of the last run for the notifications it sends.
 */
#include "app/qn_generator.h"

#include <limits>

#include "app/generator_descriptor.h"
#include "host/riraze_dlg.h"
#include "host/user_name.h"
#include "kb/model_select.h"

namespace qn::app {
namespace {

using nlohmann::json;

// Every method's parameters must be an array of exactly `count` entries, so extra entries are
// refused rather than ignored; two entries where `count` is 1 throw "expected 1 positional
// parameter".
const json& param(const json& params, size_t i, size_t count) {
  if (!params.is_array() || params.size() != count) {
    throw platform::RpcInvalidParams("expected " + std::to_string(count) + " positional parameter" +
                                     (count == 1 ? "" : "s"));
  }
  return params[i];
}

std::string text_param(const json& params) {
  const json& p = param(params, 0, 1);
  if (!p.is_string()) throw platform::RpcInvalidParams("expected a text");
  return p.get<std::string>();
}

// Only integer JSON numbers from -32768 to 32767 pass; 40000, 1.5 or "3" each throw.
int16_t short_param(const json& params, size_t i) {
  const json& p = param(params, i, 2);
  if (p.is_number_integer()) {
    const auto v = p.get<int64_t>();
    if (v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max()) {
      return static_cast<int16_t>(v);
    }
  }
  throw platform::RpcInvalidParams("expected a 16-bit integer");
}

}  // namespace

// An id without a descriptor leaves the current generator and the dialog title unchanged.
CQnGenerator::CQnGenerator(int id, Generation& generation) : generation_(generation) {
  if (const GeneratorDescriptor* row = find_generator_descriptor(id)) {
    set_current_generator(*row);
    host::set_dialog_title(row->display_name);
  }
}

// Any nonzero result of chdir_model_path counts as success.
bool CQnGenerator::SetModelPath(std::string_view path) { return kb::chdir_model_path(path) != 0; }

bool CQnGenerator::SetUserName(std::string_view name) {
  host::set_user_name(name);
  return true;
}

bool CQnGenerator::Generate(int16_t first, int16_t model) {
  return generation_.Generate(first, model);
}

void CQnGenerator::add_methods(platform::AutomationServer& server) {
  server.add_method("SetModelPath", 1,
                    [this](const json& p) { return json(SetModelPath(text_param(p))); });
  server.add_method("SetUserName", 2,
                    [this](const json& p) { return json(SetUserName(text_param(p))); });
  // Both numbers are checked before the run starts, so a bad parameter throws without touching the
  // engine; RunCancelled, when sent, goes out before RunSummary, and both go out before the
  // answer.
  server.add_method("Generate", 3, [this, &server](const json& p) {
    const int16_t first = short_param(p, 0);
    const int16_t model = short_param(p, 1);
    // A client that goes away during the run cancels it: the application
    // watches our input for the whole session.
    const bool answer = Generate(first, model);
    // The client learns of a cancel before the answer.
    if (generation_.cancelled()) server.notify("RunCancelled", json::array());
    server.notify("RunSummary",
                  json::array({generation_.objects_generated(), generation_.files_written()}));
    return json(answer);
  });
}

}  // namespace qn::app
