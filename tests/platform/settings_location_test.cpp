/*
 * Points XDG_CONFIG_HOME and HOME at the scratch directory and checks the path that
 * SettingsFilePath builds from them, with ScopedEnv putting the real values back when the fixture
 * is destroyed.
 */
#include "platform/settings_location.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "scratch_dir_test_base.h"

namespace mirelt {
namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
 public:
  explicit ScopedEnv(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) old_ = value;
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  void Set(const std::string& value) const { setenv(name_, value.c_str(), 1); }
  void Unset() const { unsetenv(name_); }

 private:
  // Kept as a pointer, so the name must outlive the object; the fixture passes literals.
  const char* name_;
  // Empty means the variable was not set, which differs from being set to an empty string.
  std::optional<std::string> old_;
};

class SettingsFilePathTest : public ScratchDirTest {
 protected:
  ScopedEnv config_home_{"XDG_CONFIG_HOME"};
  ScopedEnv home_{"HOME"};
};

TEST_F(SettingsFilePathTest, LiesInXdgConfigHome) {
  config_home_.Set(Dir().string());
  EXPECT_EQ(SettingsFilePath(), Dir() / "Mirelt.ini");
}

TEST_F(SettingsFilePathTest, DefaultsToDotConfigInHome) {
  // A value inherited from the environment of the test run would otherwise decide the path.
  config_home_.Unset();
  home_.Set(Dir().string());
  EXPECT_EQ(SettingsFilePath(), Dir() / ".config" / "Mirelt.ini");
}

}  // namespace
}  // namespace mirelt
