/*
 * Answers two questions about an address through the dynamic linker: dladdr names the loaded file
 * holding it, and dl_iterate_phdr walks each loaded module's program headers to find the one whose
 * loadable segments hold it and to measure its non-writable segments.
 */
#include "platform/loaded_module.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <filesystem>

namespace qn::platform {

std::string loaded_module_path(const void* address) {
  Dl_info info{};
  if (::dladdr(address, &info) == 0 || !info.dli_fname) return {};
  std::error_code ec;
  auto full = std::filesystem::absolute(info.dli_fname, ec);
  // When the path cannot be made absolute, the name is returned as dladdr gave it.
  return ec ? std::string(info.dli_fname) : full.string();
}

MemorySpan read_only_span(const void* address) {
  struct Search {
    uintptr_t here;
    MemorySpan span;
  } search{reinterpret_cast<uintptr_t>(address), {}};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) -> int {
        auto& s = *static_cast<Search*>(data);
        uintptr_t lo = UINTPTR_MAX, hi = 0, w_lo = UINTPTR_MAX, w_hi = 0;
        bool holds = false;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& ph = info->dlpi_phdr[i];
          if (ph.p_type != PT_LOAD) continue;
          const uintptr_t b = info->dlpi_addr + ph.p_vaddr;
          const uintptr_t e = b + ph.p_memsz;
          // Unsigned wrap-around makes this one test of b <= here < e: with b=0x1000, e=0x2000 and
          // here=0x0FFF, the left side wraps to a huge value.
          if (s.here - b < e - b) holds = true;
          uintptr_t& l = (ph.p_flags & PF_W) ? w_lo : lo;
          uintptr_t& h = (ph.p_flags & PF_W) ? w_hi : hi;
          l = std::min(l, b);
          h = std::max(h, e);
        }
        if (!holds) return 0;
        // A span is given only when no writable segment's bounds fall inside [lo, hi); returning 1
        // stops the walk at the module holding the address.
        if (lo < hi && (w_hi <= lo || w_lo >= hi)) s.span = {lo, hi - lo};
        return 1;
      },
      &search);
  return search.span;
}

}  // namespace qn::platform
