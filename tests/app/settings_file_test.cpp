#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <filesystem>
#include <functional>

#include "main_form_fixture.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

namespace fs = std::filesystem;

// Settings that differ from every default, so that a file read by mistake would show.
const QByteArray kChangedSettings = "[Configuration]\nSound=0\nHints=0\nUnits=1\n";

struct OddSettingsFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

const OddSettingsFile kOddSettingsFiles[] = {
    {"fifo", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
    {"symlink to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
    {"2 MiB file",
     [](const fs::path& file) {
       QFile out(QString::fromStdString(file.string()));
       ASSERT_TRUE(out.open(QIODevice::WriteOnly));
       out.write(kChangedSettings + "; " + QByteArray(2 * 1024 * 1024, 'x') + "\n");
     }},
};

using SettingsFileTest = MainFormTest;

TEST_F(SettingsFileTest, OddFileStartsWithDefaultsAndRefusesTheSave) {
  for (const OddSettingsFile& odd : kOddSettingsFiles) {
    SCOPED_TRACE(odd.name);
    const fs::path file = SettingsFilePathForTest();
    odd.make(file);
    const auto type = fs::symlink_status(file).type();
    Start();
    EXPECT_TRUE(SoundOn);
    EXPECT_TRUE(form->HintItem->isChecked());
    EXPECT_TRUE(form->SIUnitItem->isChecked());
    const auto texts = SaveMessages();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].toStdString(), "Не удалось записать файл " + file.string());
    EXPECT_EQ(fs::symlink_status(file).type(), type);
    form.reset();
    fs::remove(file);
  }
}

// The write of the new content fails halfway, as on a full disk: here because the process
// may not write files larger than the old one.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limited = before_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    // Past the limit a write fails with EFBIG instead of ending the process.
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }

 private:
  rlimit before_{};
  void (*signal_)(int);
};

TEST_F(SettingsFileTest, SaveThatCannotWriteEverythingKeepsTheFileAndSaysSo) {
  const QByteArray before = kChangedSettings + "; the user's own notes\n";
  WriteSettings(before);
  Start();
  std::vector<QString> texts;
  {
    const FileSizeLimit limit(before.size() + 8);
    texts = SaveMessages();
  }
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].toStdString(), "Не удалось записать файл " + SettingsFilePathForTest());
  QFile file(QString::fromStdString(SettingsFilePathForTest()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  EXPECT_EQ(QFileInfo(file).dir().entryList(QDir::Files),
            (QStringList{"Mirelt.ini", "Mirelt.ini.lock"}))
      << "no temporary file left";
}

}  // namespace
}  // namespace mirelt
