// The process start-up of the C runtime must leave every floating-point exception masked
// and round to nearest: the program's arithmetic relies on both and never sets them.
#include <float.h>
#include <xmmintrin.h>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// SSE's control and status register: exception masks in bits 7-12, rounding in 13-14.
constexpr unsigned int ssemasks = 0x1F80;
constexpr unsigned int sserounding = 0x6000;

TEST(StartupFloat, SseMasksEveryExceptionAndRoundsToNearest) {
  unsigned int csr = _mm_getcsr();
  EXPECT_EQ(csr & ssemasks, ssemasks) << std::hex << csr;
  EXPECT_EQ(csr & sserounding, 0u) << std::hex << csr;
}

TEST(StartupFloat, RuntimeReportsMaskedExceptionsAndNearestRounding) {
  unsigned int control = _controlfp(0, 0);
  EXPECT_EQ(control & _MCW_EM, static_cast<unsigned int>(_MCW_EM)) << std::hex << control;
  EXPECT_EQ(control & _MCW_RC, static_cast<unsigned int>(_RC_NEAR)) << std::hex << control;
}

// With the exceptions masked these give their IEEE results instead of trapping.
TEST(StartupFloat, InvalidOperationsGiveIeeeResults) {
  volatile float zero = 0.0f;
  volatile float huge = 3.0e38f;
  EXPECT_TRUE(std::isinf(1.0f / zero));
  EXPECT_TRUE(std::isnan(zero / zero));
  EXPECT_TRUE(std::isinf(huge * huge));
  EXPECT_TRUE(std::isnan(std::sqrt(zero - 1.0f)));
}

// A tie in single precision goes to the even neighbour only under round-to-nearest.
TEST(StartupFloat, SinglePrecisionStoresRoundToNearestEven) {
  volatile double tie = 1.0 + std::ldexp(1.0, -24);  // halfway between 1 and its successor
  volatile double above = 1.0 + std::ldexp(1.0, -24) + std::ldexp(1.0, -40);
  EXPECT_EQ(static_cast<float>(tie), 1.0f);
  EXPECT_EQ(static_cast<float>(above), std::nextafter(1.0f, 2.0f));
}

}  // namespace
