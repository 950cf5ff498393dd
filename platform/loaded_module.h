// Where loaded code came from: the file of the program or shared library
// that holds an address, as the modules' self-registration records it.
#pragma once

#include <cstdint>
#include <string>

namespace qn::platform {

// The full path of the loaded file (program or shared library) holding
// `address`; empty when no loaded file holds it.
std::string loaded_module_path(const void* address);

// The read-only memory of the loaded file holding `address`: the segments
// it maps without write access, as one span when they lie side by side with
// no writable segment between them; empty otherwise, or when no loaded file
// holds the address.
struct MemorySpan {
  uintptr_t begin = 0;
  uintptr_t size = 0;
};
MemorySpan read_only_span(const void* address);

}  // namespace qn::platform
