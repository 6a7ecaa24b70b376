// libFuzzer's entry point for one target, chosen by COMPCALC_FUZZ_TARGET when it is
// built. A fault the target reports counts as a crash, so libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

#include "tests/support/fuzztargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string fault = COMPCALC_FUZZ_TARGET(data, size);
  if (!fault.empty()) {
    std::fprintf(stderr, "fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
