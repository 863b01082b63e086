#pragma once

// A fresh directory for each test, removed afterwards, and whole-file helpers.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace mirelt {

class ScratchDirTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  std::filesystem::path Dir() const {
    return std::filesystem::path(QFile::encodeName(dir_.path()).toStdString());
  }
  std::filesystem::path Path(const std::string& name) const { return Dir() / name; }

  // Binary, so that line ends reach the file and come back exactly.
  static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Shows a temporary file left behind by a write.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Dir())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace mirelt
