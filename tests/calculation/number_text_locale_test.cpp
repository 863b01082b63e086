#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

#include "calculation/number_text.h"

namespace mirelt {
namespace {

// The windows may switch the process to the user's locale; the number text must not follow it.
class CommaLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
      try {
        std::locale::global(std::locale(name));  // also sets the C library's locale
        return;
      } catch (const std::runtime_error&) {
      }
    }
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }

  void TearDown() override { std::locale::global(std::locale::classic()); }
};

TEST_F(CommaLocaleTest, NumberTextIgnoresTheProcessLocale) {
  EXPECT_EQ(StrToFloat("2.5e-3", '.'), 0.0025L);
  EXPECT_EQ(StrToFloat("2,5e-3", ','), 0.0025L);
  EXPECT_EQ(StrToFloat("2e-4951", '.'), std::numeric_limits<Extended>::denorm_min());
  EXPECT_THROW(StrToFloat("1e4999", '.'), EConvertError);
  EXPECT_EQ(FloatToStrF(2675.57L, 7, 3, '.'), "2675.570");
  EXPECT_EQ(FloatToStrF(22129000, 6, 3, '.'), "2.2129E007");
}

}  // namespace
}  // namespace mirelt
