#include "platform/ini_text.h"

#include <algorithm>
#include <vector>

namespace mirelt {
namespace {

constexpr std::string_view kBlanks = " \t";

// An all-blank text gives the empty view at its end, so the result always points into `text`.
std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsBlank(std::string_view text) { return TrimBlanks(text).empty(); }

// Only ASCII letters fold: the C library's tolower would depend on the locale.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                      (value.front() == '"' || value.front() == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

struct Line {
  std::string_view body;    // without its line end
  std::string_view ending;  // "\n", "\r\n", "\r", or empty on an unterminated last line
};

// A lone CR ends a line too: a last line written by an editor that ends lines so would keep
// it in its value, and a key appended after such a line must stay a line of its own.
std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  while (!text.empty()) {
    const auto end = text.find_first_of("\r\n");
    std::size_t ending = 0;
    if (end != text.npos) ending = text.substr(end, 2) == "\r\n" ? 2 : 1;
    const std::string_view body = text.substr(0, end == text.npos ? text.size() : end);
    lines.push_back({body, text.substr(body.size(), ending)});
    text.remove_prefix(body.size() + ending);
  }
  return lines;
}

// A UTF-8 byte-order mark, which some editors put before the first line, is not text.
std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

std::optional<std::string_view> SectionName(std::string_view body) {
  body = TrimBlanks(body);
  const auto close = body.rfind(']');
  if (!body.starts_with('[') || close == body.npos) return std::nullopt;
  return TrimBlanks(body.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;  // blanks around it removed, quotes kept
};

std::optional<KeyLine> ParseKeyLine(std::string_view body) {
  const auto equals = body.find('=');
  if (equals == body.npos) return std::nullopt;
  return KeyLine{TrimBlanks(body.substr(0, equals)), TrimBlanks(body.substr(equals + 1))};
}

struct Place {
  std::optional<std::size_t> key_line;     // the key's first line in the section
  std::optional<std::size_t> section_end;  // the section's last non-blank line, or its header
};

// Only the first section of the name counts, for reading and writing alike.
Place Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Place place;
  bool inside = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto name = SectionName(lines[i].body)) {
      if (inside) break;
      inside = SameName(*name, section);
      if (inside) place.section_end = i;
    } else if (inside && !IsBlank(lines[i].body)) {
      place.section_end = i;
      const auto entry = ParseKeyLine(lines[i].body);
      if (!place.key_line && entry && SameName(entry->key, key)) place.key_line = i;
    }
  }
  return place;
}

}  // namespace

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key) {
  const auto lines = SplitLines(WithoutByteOrderMark(text));
  const auto place = Locate(lines, section, key);
  if (!place.key_line) return std::nullopt;
  return std::string(Unquoted(ParseKeyLine(lines[*place.key_line].body)->value));
}

std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
  // The lines point into `text`, so a byte-order mark stays where it is.
  const auto lines = SplitLines(WithoutByteOrderMark(text));
  const auto place = Locate(lines, section, key);
  const auto offset = [text](std::string_view part) {
    return static_cast<std::size_t>(part.data() - text.data());
  };
  // New lines end as the first line does, unless said otherwise below.
  const std::string_view eol =
      !lines.empty() && !lines.front().ending.empty() ? lines.front().ending : "\n";
  const auto entry = [&](std::string_view ending) {
    return std::string(key) + "=" + std::string(value) + std::string(ending);
  };

  std::string result(text);
  if (place.key_line) {
    // The key's own spelling and the blanks before the value stay.
    const Line& line = lines[*place.key_line];
    const std::size_t from = offset(ParseKeyLine(line.body)->value);
    result.replace(from, offset(line.body) + line.body.size() - from, value);
  } else if (place.section_end) {
    // After the section's last non-blank line, so blank lines keep separating it from the next.
    // It ends as that line does, so that it cannot join with what follows into one line end.
    const Line& line = lines[*place.section_end];
    const std::string inserted =
        line.ending.empty() ? std::string(eol) + entry(eol) : entry(line.ending);
    result.insert(offset(line.ending) + line.ending.size(), inserted);
  } else {
    if (!lines.empty() && lines.back().ending.empty()) result += eol;
    // After a lone CR the blank line ends in CR too: a LF would join the CR into one line end.
    if (!lines.empty() && !IsBlank(lines.back().body)) {
      result += lines.back().ending == "\r" ? std::string_view("\r") : eol;
    }
    result += "[" + std::string(section) + "]" + std::string(eol) + entry(eol);
  }
  return result;
}

}  // namespace mirelt
