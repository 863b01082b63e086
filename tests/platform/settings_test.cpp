/*
 * Checks how a whole TSettings goes to and from its file through SaveSettings and ReadSettings.
 * Most tests write exact bytes, save or read, and compare either the full file text or the full
 * struct, so a stray change in another key also fails. NewFileText and WithCrlf build the expected
 * text, a small tmpfs stands in for a full disk, and the tables at the end take single keys: odd
 * values of Sound and Units, then the flags one at a time.
 */
#include "platform/settings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/private_profile.h"
#include "scratch_dir_test_base.h"
#include "support/table_case.h"

namespace mirelt {
namespace {

namespace fs = std::filesystem;

// What a file holds after a save of `settings` when it did not exist before.
std::string NewFileText(const TSettings& settings) {
  const auto flag = [](bool on) { return on ? "1" : "0"; };
  // HelpFile is fixed text here because a save writes Mirelt.hlp whatever the struct holds. The
  // rest follows the order in which a save writes the keys, which is not the order of the fields:
  // Hints comes after Units.
  return std::string("[Configuration]\nHelpFile=Mirelt.hlp\n") + "Sound=" + flag(settings.Sound) +
         "\nProperties=" + flag(settings.Properties) + "\nUnits=" + std::to_string(settings.Units) +
         "\nHints=" + flag(settings.Hints) +
         "\n\n[Properties]\nPressure=" + flag(settings.Pressure) +
         "\nTemperature=" + flag(settings.Temperature) + "\nEntpBW=" + flag(settings.EntpBW) +
         "\nEntpSS=" + flag(settings.EntpSS) + "\nEntrpBW=" + flag(settings.EntrpBW) +
         "\nEntrpSS=" + flag(settings.EntrpSS) + "\nVolumeBW=" + flag(settings.VolumeBW) +
         "\nVolumeSS=" + flag(settings.VolumeSS) + "\nHeatSat=" + flag(settings.HeatSat) +
         "\nWeightBW=" + flag(settings.WeightBW) + "\nWeightSS=" + flag(settings.WeightSS) +
         "\nCondBW=" + flag(settings.CondBW) + "\nCondSS=" + flag(settings.CondSS) +
         "\nViscBW=" + flag(settings.ViscBW) + "\nViscSS=" + flag(settings.ViscSS) +
         "\nHeatCapBW=" + flag(settings.HeatCapBW) + "\nHeatCapPSS=" + flag(settings.HeatCapPSS) +
         "\nHeatCapVSS=" + flag(settings.HeatCapVSS) + "\nTension=" + flag(settings.Tension) +
         "\n";
}

// The keys of the additional properties as a save of the defaults appends them.
const std::string kAdditionalKeysOff =
    "WeightBW=0\nWeightSS=0\nCondBW=0\nCondSS=0\nViscBW=0\nViscSS=0\nHeatCapBW=0\n"
    "HeatCapPSS=0\nHeatCapVSS=0\nTension=0\n";

// Expects text with bare "\n" line ends; a "\r\n" in the input would come out as "\r\r\n".
std::string WithCrlf(const std::string& text) {
  std::string result;
  for (const char c : text) result += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return result;
}

class SettingsTest : public ScratchDirTest {
 protected:
  fs::path File() const { return Path("Mirelt.ini"); }
};

TEST_F(SettingsTest, MissingFileGivesDefaults) {
  // The fields left out, WeightBW to Tension, keep their default of false.
  const TSettings expected{.HelpFile = "",
                           .Sound = true,
                           .Hints = true,
                           .Properties = true,
                           .Units = 0,
                           .Pressure = true,
                           .Temperature = true,
                           .EntpBW = true,
                           .EntpSS = true,
                           .EntrpBW = true,
                           .EntrpSS = true,
                           .VolumeBW = true,
                           .VolumeSS = true,
                           .HeatSat = true};
  EXPECT_EQ(ReadSettings(File()), expected);
}

// A file saved before the additional properties existed: they stay hidden, the rest is read.
TEST_F(SettingsTest, FileWithoutTheAdditionalKeysShowsNoneOfThem) {
  const std::string saved = NewFileText(TSettings{});
  // WeightBW is the first of the ten additional keys, so the cut leaves a file that ends after the
  // HeatSat line.
  WriteBytes(File(), saved.substr(0, saved.find("WeightBW")));
  TSettings expected;
  // The saved text names the help file, while a default TSettings has none.
  expected.HelpFile = "Mirelt.hlp";
  EXPECT_EQ(ReadSettings(File()), expected);
  // With a single key in the file, the additional flags must still come out false.
  WriteBytes(File(), "[Properties]\nHeatSat=0\n");
  const TSettings settings = ReadSettings(File());
  EXPECT_FALSE(settings.HeatSat);
  EXPECT_FALSE(settings.WeightBW || settings.ViscBW || settings.Tension);
}

TEST_F(SettingsTest, QuotesAndBlanksAroundValuesAreDropped) {
  // Covers indentation by blanks and by a tab, and both kinds of quotes around a string, a flag
  // and a number. The backslashes in the path are plain characters to the reader.
  WriteBytes(File(),
             "[Configuration]\n  HelpFile =  \"C:\\Help\\Steam.hlp\" \n\tSound\t= '0' \n"
             "Units = \"1\"\n");
  const TSettings settings = ReadSettings(File());
  EXPECT_EQ(settings.HelpFile, "C:\\Help\\Steam.hlp");
  EXPECT_FALSE(settings.Sound);
  EXPECT_EQ(settings.Units, 1);
}

TEST_F(SettingsTest, SaveOnNewFileWritesKeysInSaveOrder) {
  // The flags from Pressure to HeatSat alternate, so a swap of two neighbours would change the
  // text. Of the additional flags five are set and the others stay 0. "Other.hlp" must not reach
  // the file.
  const TSettings settings{.HelpFile = "Other.hlp",
                           .Sound = false,
                           .Hints = true,
                           .Properties = false,
                           .Units = 1,
                           .Pressure = true,
                           .Temperature = false,
                           .EntpBW = true,
                           .EntpSS = false,
                           .EntrpBW = true,
                           .EntrpSS = false,
                           .VolumeBW = true,
                           .VolumeSS = false,
                           .HeatSat = true,
                           .WeightBW = true,
                           .CondSS = true,
                           .ViscBW = true,
                           .HeatCapVSS = true,
                           .Tension = true};
  SaveSettings(settings, File());
  EXPECT_EQ(ReadBytes(File()),
            "[Configuration]\nHelpFile=Mirelt.hlp\nSound=0\nProperties=0\nUnits=1\nHints=1\n\n"
            "[Properties]\nPressure=1\nTemperature=0\nEntpBW=1\nEntpSS=0\nEntrpBW=1\nEntrpSS=0\n"
            "VolumeBW=1\nVolumeSS=0\nHeatSat=1\nWeightBW=1\nWeightSS=0\nCondBW=0\nCondSS=1\n"
            "ViscBW=1\nViscSS=0\nHeatCapBW=0\nHeatCapPSS=0\nHeatCapVSS=1\nTension=1\n");
  // The lock file stays after a successful save; a temporary file does not.
  EXPECT_EQ(Names(), (std::set<std::string>{"Mirelt.ini", "Mirelt.ini.lock"}));
}

TEST_F(SettingsTest, HelpFileIsWrittenBackAsMireltHlp) {
  WriteBytes(File(), "[Configuration]\nHelpFile=Other.hlp\n");
  TSettings settings;
  settings.HelpFile = "Mine.hlp";
  SaveSettings(settings, File());
  EXPECT_EQ(ReadSettings(File()).HelpFile, "Mirelt.hlp");
}

TEST_F(SettingsTest, SaveUpdatesInPlaceAndKeepsForeignLines) {
  // Section and key names differ in case from those a save uses, and must be matched without being
  // respelled or moved. "UNITS=$1" reads as 1 and is overwritten with the default 0. Keys that are
  // missing go to the end of their own section: HelpFile, Properties and Hints land before the
  // blank line above [Recent], and Temperature and the rest after the closing comment.
  WriteBytes(File(),
             "; written by hand\n[configuration]\nsound = 0\nWindow=12, 34 \nUNITS=$1\n\n"
             "[Recent]\nFile1=a.txt\n\n[PROPERTIES]\npressure=0\n; chosen by hand\n");
  SaveSettings(TSettings{}, File());
  EXPECT_EQ(ReadBytes(File()),
            "; written by hand\n[configuration]\nsound = 1\nWindow=12, 34 \nUNITS=0\n"
            "HelpFile=Mirelt.hlp\nProperties=1\nHints=1\n\n"
            "[Recent]\nFile1=a.txt\n\n[PROPERTIES]\npressure=1\n; chosen by hand\n"
            "Temperature=1\nEntpBW=1\nEntpSS=1\nEntrpBW=1\nEntrpSS=1\nVolumeBW=1\nVolumeSS=1\n"
            "HeatSat=1\n" +
                kAdditionalKeysOff);
}

TEST_F(SettingsTest, CrlfFileStaysCrlf) {
  // The file already starts as a new one would, so appending the remaining keys and the
  // [Properties] section must give the text of a new file with CRLF throughout.
  WriteBytes(File(), "[Configuration]\r\nHelpFile=Mirelt.hlp\r\n");
  SaveSettings(TSettings{}, File());
  EXPECT_EQ(ReadBytes(File()), WithCrlf(NewFileText(TSettings{})));
}

TEST_F(SettingsTest, SaveCreatesMissingDirectory) {
  // Both "home" and ".config" are missing, so more than one level has to be created.
  const fs::path file = Path("home") / ".config" / "Mirelt.ini";
  SaveSettings(TSettings{}, file);
  EXPECT_EQ(ReadBytes(file), NewFileText(TSettings{}));
}

TEST_F(SettingsTest, ReadOnlyFileIsRefusedAndKept) {
  const std::string before = "[Configuration]\nSound=0\n";
  WriteBytes(File(), before);
  fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  try {
    SaveSettings(TSettings{}, File());
    ADD_FAILURE() << "the save went through";
  } catch (const EIniFileException& error) {
    EXPECT_STREQ(error.what(), ("Не удалось записать файл " + File().string()).c_str());
  }
  EXPECT_EQ(ReadBytes(File()), before);
  // The refused save has already made its lock file, but leaves no temporary file.
  EXPECT_EQ(Names(), (std::set<std::string>{"Mirelt.ini", "Mirelt.ini.lock"}));
}

// A real full disk: a 16 KiB tmpfs filled to the last byte. Mounting needs the right to.
class SettingsFullDiskTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    // The directory serves as the mount point and must exist before the mount.
    fs::create_directory(Disk());
    // Without the privilege to mount, the test is reported as skipped, not failed.
    if (::mount("tmpfs", Disk().c_str(), "tmpfs", 0, "size=16k") != 0) {
      GTEST_SKIP() << "cannot mount a small file system: " << std::strerror(errno);
    }
    mounted_ = true;
  }
  void TearDown() override {
    // TearDown also runs after a skip in SetUp, hence the flag. The unmount has to come before the
    // fixture is destroyed, because that is when QTemporaryDir removes the directory tree.
    // MNT_DETACH lets it succeed even if something on the disk is still in use.
    if (mounted_) ::umount2(Disk().c_str(), MNT_DETACH);
  }

  fs::path Disk() const { return Path("disk"); }

  void FillDisk() const {
    const fs::path filler = Disk() / "filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    // Whole blocks go first for speed, until a write fails; the loop below then takes up what is
    // left byte by byte, so that not even a short file finds room.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
  }

 private:
  bool mounted_ = false;
};

TEST_F(SettingsFullDiskTest, SaveKeepsEveryByteAndSaysSo) {
  const fs::path file = Disk() / "Mirelt.ini";
  const std::string before =
      "[Configuration]\nSound=0\nUnits=1\n; boiler house 3: read at 14 bar\n\n"
      "[Properties]\nHeatSat=0\n";
  // Must come before FillDisk, which leaves no space for it. Sound, Units and HeatSat differ from
  // the defaults being saved, so a partial save would change the bytes.
  WriteBytes(file, before);
  FillDisk();
  try {
    SaveSettings(TSettings{}, file);
    ADD_FAILURE() << "the save went through";
  } catch (const EIniFileException& error) {
    EXPECT_EQ(error.what(), "Не удалось записать файл " + file.string());
  }
  EXPECT_EQ(ReadBytes(file), before);
  // Names lists the scratch directory, in which the disk is a single entry, so the disk is walked
  // here. The lock file may be present but need not be; a temporary file would fail the check.
  for (const auto& entry : fs::directory_iterator(Disk())) {
    const fs::path name = entry.path().filename();
    EXPECT_TRUE(name == "Mirelt.ini" || name == "Mirelt.ini.lock" || name == "filler")
        << entry.path();
  }
}

TEST_F(SettingsTest, ByteOrderMarkHidesNothingAndStays) {
  // If the mark were taken as part of the first line, [Configuration] would not be recognized and
  // both values would fall back to their defaults, true and 0.
  WriteBytes(File(), "\xEF\xBB\xBF[Configuration]\r\nSound=0\r\nUnits=1\r\n");
  const TSettings settings = ReadSettings(File());
  EXPECT_FALSE(settings.Sound);
  EXPECT_EQ(settings.Units, 1);
  SaveSettings(settings, File());
  // Updated in place: no second section.
  EXPECT_EQ(ReadBytes(File()),
            "\xEF\xBB\xBF" +
                WithCrlf("[Configuration]\nSound=0\nUnits=1\nHelpFile=Mirelt.hlp\nProperties=1\n"
                         "Hints=1\n\n[Properties]\nPressure=1\nTemperature=1\nEntpBW=1\nEntpSS=1\n"
                         "EntrpBW=1\nEntrpSS=1\nVolumeBW=1\nVolumeSS=1\nHeatSat=1\n" +
                         kAdditionalKeysOff));
}

struct SoundCase : TableCase {
  std::string text;
  bool expected;
};

class SettingsSoundTest : public SettingsTest, public testing::WithParamInterface<SoundCase> {};

TEST_P(SettingsSoundTest, ReadsAsFlag) {
  WriteBytes(File(), "[Configuration]\nSound=" + GetParam().text + "\n");
  EXPECT_EQ(ReadSettings(File()).Sound, GetParam().expected);
}

// Sound defaults to on, so text that is not an integer gives true, while an integer is true unless
// it is zero, in decimal or hex.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsSoundTest,
                         testing::Values(SoundCase{"Zero", "0", false}, SoundCase{"Two", "2", true},
                                         SoundCase{"MinusOne", "-1", true},
                                         SoundCase{"Hex", "0x10", true},
                                         SoundCase{"WordGivesDefault", "yes", true},
                                         SoundCase{"EmptyGivesDefault", "", true},
                                         SoundCase{"HexZero", "0x0", false}),
                         CaseName());

struct UnitsCase : TableCase {
  std::string text;
  int expected;
};

class SettingsUnitsTest : public SettingsTest, public testing::WithParamInterface<UnitsCase> {};

TEST_P(SettingsUnitsTest, ReadsAsUnitSystem) {
  WriteBytes(File(), "[Configuration]\nUnits=" + GetParam().text + "\n");
  EXPECT_EQ(ReadSettings(File()).Units, GetParam().expected);
}

// Just the value 1, in decimal or hex, selects the other unit system. Any other number, such as 7
// or -1, is read as 0 instead of being passed on.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsUnitsTest,
    testing::Values(UnitsCase{"Technical", "1", 1}, UnitsCase{"HexTechnical", "0x1", 1},
                    UnitsCase{"DollarTechnical", "$1", 1}, UnitsCase{"Si", "0", 0},
                    UnitsCase{"UnknownBecomesSi", "7", 0}, UnitsCase{"NegativeBecomesSi", "-1", 0}),
    CaseName());

// Named after its key.
struct FlagCase : TableCase {
  // The section that holds the key; the case name inherited from TableCase serves as the key
  // itself.
  const char* section;
  bool TSettings::*field;
};

// Every flag alone, so that two keys crossed over show up.
class SettingsFlagTest : public SettingsTest, public testing::WithParamInterface<FlagCase> {
 protected:
  // Flips the flag away from its default, so a key that is ignored shows up: Sound goes from true
  // to false, WeightBW from false to true.
  TSettings DefaultsWithFlagFlipped() const {
    TSettings settings;
    settings.*GetParam().field = !(settings.*GetParam().field);
    return settings;
  }
  std::string FlippedText() const { return DefaultsWithFlagFlipped().*GetParam().field ? "1" : "0"; }
};

// The file holds this one key, and the whole struct is compared. A key read into the wrong field
// would leave its own field at the default and change another.
TEST_P(SettingsFlagTest, ReadFromItsOwnKey) {
  WriteBytes(File(), "[" + std::string(GetParam().section) + "]\n" + GetParam().name + "=" +
                         FlippedText() + "\n");
  EXPECT_EQ(ReadSettings(File()), DefaultsWithFlagFlipped());
}

TEST_P(SettingsFlagTest, SavedToItsOwnKey) {
  SaveSettings(DefaultsWithFlagFlipped(), File());
  // Reads the key directly, without ReadSettings: if saving and reading both used the same wrong
  // key, a round trip alone would still agree.
  EXPECT_EQ(TIniFile(File()).ReadString(GetParam().section, GetParam().name, ""), FlippedText());
  TSettings expected = DefaultsWithFlagFlipped();
  // The save wrote the fixed help file name, so the struct read back differs from the saved one in
  // that field.
  expected.HelpFile = "Mirelt.hlp";
  EXPECT_EQ(ReadSettings(File()), expected);
}

// Three flags live in [Configuration] and nineteen in [Properties]. The list is kept by hand, as
// is NewFileText, so a new flag is covered once it has a row here and a line there.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFlagTest,
    testing::Values(FlagCase{"Sound", "Configuration", &TSettings::Sound},
                    FlagCase{"Hints", "Configuration", &TSettings::Hints},
                    FlagCase{"Properties", "Configuration", &TSettings::Properties},
                    FlagCase{"Pressure", "Properties", &TSettings::Pressure},
                    FlagCase{"Temperature", "Properties", &TSettings::Temperature},
                    FlagCase{"EntpBW", "Properties", &TSettings::EntpBW},
                    FlagCase{"EntpSS", "Properties", &TSettings::EntpSS},
                    FlagCase{"EntrpBW", "Properties", &TSettings::EntrpBW},
                    FlagCase{"EntrpSS", "Properties", &TSettings::EntrpSS},
                    FlagCase{"VolumeBW", "Properties", &TSettings::VolumeBW},
                    FlagCase{"VolumeSS", "Properties", &TSettings::VolumeSS},
                    FlagCase{"HeatSat", "Properties", &TSettings::HeatSat},
                    FlagCase{"WeightBW", "Properties", &TSettings::WeightBW},
                    FlagCase{"WeightSS", "Properties", &TSettings::WeightSS},
                    FlagCase{"CondBW", "Properties", &TSettings::CondBW},
                    FlagCase{"CondSS", "Properties", &TSettings::CondSS},
                    FlagCase{"ViscBW", "Properties", &TSettings::ViscBW},
                    FlagCase{"ViscSS", "Properties", &TSettings::ViscSS},
                    FlagCase{"HeatCapBW", "Properties", &TSettings::HeatCapBW},
                    FlagCase{"HeatCapPSS", "Properties", &TSettings::HeatCapPSS},
                    FlagCase{"HeatCapVSS", "Properties", &TSettings::HeatCapVSS},
                    FlagCase{"Tension", "Properties", &TSettings::Tension}),
    CaseName());

}  // namespace
}  // namespace mirelt
