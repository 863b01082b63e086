#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"

namespace mirelt {
namespace {

const std::filesystem::path kSource = MIRELT_SOURCE_DIR;

struct Example {
  std::string where;                 // file and line
  std::string command;               // as a shell reads it
  std::optional<std::string> shown;  // the output the document shows, if it shows any
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every "$ mirelt-cli …" line of a fenced block, with the lines up to a blank line, the next
// command or the block's end as its shown output.
std::vector<Example> ReadmeExamples() {
  const std::vector<std::string> lines = Lines(ReadWhole(kSource / "README.md"));
  std::vector<Example> examples;
  bool inBlock = false;
  bool collecting = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.starts_with("```")) {
      inBlock = !inBlock;
      collecting = false;
    } else if (inBlock && line.starts_with("$ ")) {
      collecting = line.starts_with("$ mirelt-cli ");
      if (collecting)
        examples.push_back({"README.md:" + std::to_string(i + 1), line.substr(2), {}});
    } else if (collecting && line.empty()) {
      collecting = false;
    } else if (collecting) {
      examples.back().shown = examples.back().shown.value_or("") + line + "\n";
    }
  }
  return examples;
}

// Every mirelt-cli line of the EXAMPLES section of a manual page, its escapes read.
std::vector<Example> ManualExamples(const std::string& page) {
  const std::vector<std::string> lines = Lines(ReadWhole(kSource / "packaging" / page));
  std::vector<Example> examples;
  bool inExamples = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with(".SH")) inExamples = lines[i] == ".SH EXAMPLES";
    if (!inExamples || !lines[i].starts_with("mirelt-cli ")) continue;
    examples.push_back({page + ":" + std::to_string(i + 1),
                        std::regex_replace(lines[i], std::regex(R"(\\-)"), "-"),
                        {}});
  }
  return examples;
}

// 0, or the status the example's comment names ("status 1") for an error shown on purpose.
int ExpectedStatus(const std::string& command) {
  std::smatch status;
  if (!std::regex_search(command, status, std::regex(R"(#.*status (\d))"))) return 0;
  return std::stoi(status[1]);
}

// The example as a user runs it: in a shell, in a folder of its own (for "> file"), with the
// mirelt-cli just built first on PATH.
ProcessResult RunExample(const std::string& command, const std::filesystem::path& folder) {
  const std::string bin = std::filesystem::path(MIRELT_CLI_PATH).parent_path();
  return RunProcess("/bin/sh", {"-c", "cd '" + folder.string() + "' && PATH='" + bin +
                                          "':\"$PATH\" && " + command});
}

TEST(DocumentsTest, EveryExampleRunsAsShown) {
  std::vector<Example> examples = ReadmeExamples();
  ASSERT_GE(examples.size(), 5u);
  for (const std::string page : {"mirelt-cli.1", "mirelt.1"}) {
    const std::vector<Example> more = ManualExamples(page);
    examples.insert(examples.end(), more.begin(), more.end());
  }
  ASSERT_GT(examples.size(), ReadmeExamples().size());
  const auto folder = std::filesystem::temp_directory_path() /
                      ("mirelt-documents-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (const Example& example : examples) {
    SCOPED_TRACE(example.where + ": " + example.command);
    const ProcessResult result = RunExample(example.command, folder);
    EXPECT_EQ(result.status, ExpectedStatus(example.command)) << result.err;
    if (!example.shown) continue;
    // A terminal shows CSV's CR LF as a line end.
    std::string output = result.out + result.err;
    output.erase(std::remove(output.begin(), output.end(), '\r'), output.end());
    EXPECT_EQ(output, *example.shown);
  }
  std::filesystem::remove_all(folder);
}

// A desktop entry with one main category shows once in the application menu.
TEST(DocumentsTest, DesktopEntryHasOneMainCategory) {
  const std::vector<std::string> main{
      "AudioVideo", "Audio",  "Video",   "Development", "Education", "Game",   "Graphics",
      "Network",    "Office", "Science", "Settings",    "System",    "Utility"};
  std::smatch categories;
  const std::string entry = ReadWhole(kSource / "packaging" / "mirelt.desktop");
  ASSERT_TRUE(std::regex_search(entry, categories, std::regex(R"(\nCategories=([^\n]*))")));
  int count = 0;
  std::istringstream list(categories[1].str());
  for (std::string category; std::getline(list, category, ';');) {
    count += std::ranges::count(main, category);
  }
  EXPECT_EQ(count, 1) << categories[1];
}

}  // namespace
}  // namespace mirelt
