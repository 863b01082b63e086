#include "platform/water_steam_settings.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>

#include <string>

#include "platform/file_descriptor.h"
#include "platform/private_profile.h"
#include "platform/settings.h"
#include "scratch_dir_test_base.h"
#include "support/table_case.h"

namespace mirelt {
namespace {

namespace fs = std::filesystem;

// Differs from the defaults in every field.
const WaterSteamSettings kChanged{"0,005", "Бар", StateQuantity::kEntropy, "6,6403",
                                  "ккал/(кг·°С)"};

class WaterSteamSettingsTest : public ScratchDirTest {
 protected:
  fs::path File() const { return Path("Mirelt.ini"); }
};

TEST_F(WaterSteamSettingsTest, FileWithoutTheSectionGivesOneMegapascalAnd300Celsius) {
  const WaterSteamSettings expected{"1", "МПа", StateQuantity::kTemperature, "300", "°С"};
  EXPECT_EQ(ReadWaterSteamSettings(File()), expected) << "no file";
  WriteBytes(File(), "[Configuration]\nUnits=1\n\n[Properties]\nPressure=0\n");
  EXPECT_EQ(ReadWaterSteamSettings(File()), expected);
}

// Beside the main window's keys, which keep their bytes and their place.
TEST_F(WaterSteamSettingsTest, SaveReadsBackAndLeavesTheMainWindowsKeys) {
  const std::string before = "[Configuration]\r\nUnits=1\r\n; a note\r\n[Properties]\r\nHeatSat=0\r\n";
  WriteBytes(File(), before);
  SaveWaterSteamSettings(kChanged, File());
  EXPECT_EQ(ReadWaterSteamSettings(File()), kChanged);
  const std::string text = ReadBytes(File());
  EXPECT_EQ(text.substr(0, before.size()), before);
  EXPECT_EQ(text.substr(before.size()),
            "\r\n[WaterSteam]\r\nPressure=0,005\r\nPressureUnit=Бар\r\nQuantity=s\r\n"
            "Value=6,6403\r\nUnit=ккал/(кг·°С)\r\n");
  EXPECT_EQ(ReadSettings(File()).Units, 1);
  SaveSettings(TSettings{}, File());
  EXPECT_EQ(ReadWaterSteamSettings(File()), kChanged) << "the main window's save keeps them";
}

struct OddSectionCase : TableCase {
  const char* section;
  WaterSteamSettings expected;
};

class OddSectionTest : public WaterSteamSettingsTest,
                       public testing::WithParamInterface<OddSectionCase> {};

TEST_P(OddSectionTest, EachKeyFallsBackOnItsOwn) {
  WriteBytes(File(), std::string("[waterSTEAM]\n") + GetParam().section);
  EXPECT_EQ(ReadWaterSteamSettings(File()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OddSectionTest,
    testing::Values(
        OddSectionCase{{"OnlyThePressure"},
                       "pressure=13\n",
                       {"13", "МПа", StateQuantity::kTemperature, "300", "°С"}},
        OddSectionCase{{"UnknownPressureUnit"},
                       "Pressure=2\nPressureUnit=psi\nValue=400\n",
                       {"2", "МПа", StateQuantity::kTemperature, "400", "°С"}},
        // A Latin C is not the unit "°С".
        OddSectionCase{{"LatinCelsius"},
                       "Unit=°C\n",
                       {"1", "МПа", StateQuantity::kTemperature, "300", "°С"}},
        OddSectionCase{{"UnitOfAnotherQuantity"},
                       "Quantity=h\nUnit=°С\n",
                       {"1", "МПа", StateQuantity::kEnthalpy, "300", "кДж/кг"}},
        OddSectionCase{{"QuantityWithoutItsUnit"},
                       "Quantity=s\nValue=6,6\n",
                       {"1", "МПа", StateQuantity::kEntropy, "6,6", "кДж/(кг·К)"}},
        OddSectionCase{{"UnknownQuantity"},
                       "Quantity=v\nUnit=К\n",
                       {"1", "МПа", StateQuantity::kTemperature, "300", "К"}},
        OddSectionCase{{"EmptyValues"},
                       "Pressure=\nValue=\n",
                       {"", "МПа", StateQuantity::kTemperature, "", "°С"}}),
    CaseName());

// Another save holds the lock: this one says so and writes nothing.
TEST_F(WaterSteamSettingsTest, SaveWaitsForTheLockOfEverySave) {
  WriteBytes(File(), "[Configuration]\nUnits=1\n");
  WriteBytes(Path("Mirelt.ini.lock"), "");
  const FileDescriptor held(::open(Path("Mirelt.ini.lock").c_str(), O_RDWR));
  ASSERT_EQ(::flock(held.get(), LOCK_EX), 0);
  EXPECT_THROW(SaveWaterSteamSettings(kChanged, File()), EIniFileException);
  EXPECT_EQ(ReadBytes(File()), "[Configuration]\nUnits=1\n");
}

TEST_F(WaterSteamSettingsTest, FailedWriteIsReported) {
  WriteBytes(File(), "[Configuration]\nUnits=1\n");
  fs::permissions(File(), fs::perms::owner_read);
  EXPECT_THROW(SaveWaterSteamSettings(kChanged, File()), EIniFileException);
  EXPECT_EQ(ReadWaterSteamSettings(File()), WaterSteamSettings());
}

}  // namespace
}  // namespace mirelt
