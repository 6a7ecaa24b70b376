// The layer takes a pointer below 64 KiB for an integer resource (MAKEINTRESOURCEA), as
// Win32 does, where no object lies so low. Every build must keep its objects above it: the
// web's links its data from 64 KiB (wasm would start it at 1 KiB), or a name the program
// passes as text would be read as a number.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "user32/user32.h"
#include "user32/backend.h"
#include "user32/painting.h"

namespace {

constexpr std::uintptr_t integerresources = 0x10000;
const char staticname[] = "compcalcstatic";
int staticnumber = 1;

LRESULT CALLBACK nothing(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcA(window, message, wparam, lparam);
}

TEST(integerresource, NoObjectOfTheProgramLiesWhereIntegerResourcesAre) {
  int local = 0;
  auto heap = std::make_unique<int>(0);
  const void* objects[] = {staticname, &staticnumber, "a literal", &local, heap.get()};
  for (const void* object : objects)
    EXPECT_GE(reinterpret_cast<std::uintptr_t>(object), integerresources) << object;
}

TEST(integerresource, AClassNamedByTextIsRegisteredAsANameNotRefusedAsANumber) {
  WNDCLASSA named{};
  named.lpfnWndProc = nothing;
  named.lpszClassName = staticname;
  EXPECT_NE(RegisterClassA(&named), 0);
  forgetwindowclasses();
}

}  // namespace
