#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "cli/cli_texts.h"
#include "cli/escaped_text.h"
#include "cli/point_arguments.h"
#include "cli/property_keys.h"
#include "isobars/isobars.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

constexpr std::size_t kCommandCount = 5;

struct CommandArity {
  const char* name;
  Command command;
  // KNOWN VALUE, KNOWN FROM TO STEP, KEY VALUE KEY VALUE, or p VALUE FROM TO STEP
  std::size_t arguments;
};
constexpr CommandArity kCommands[kCommandCount] = {{"state", Command::kState, 2},
                                                   {"table", Command::kTable, 4},
                                                   {"wet", Command::kWet, 2},
                                                   {"point", Command::kPoint, 4},
                                                   {"isobar", Command::kIsobar, 5}};

constexpr std::pair<const char*, MixtureQuantity> kMixtureOptions[] = {
    {"--dryness", MixtureQuantity::kDryness},
    {"--enthalpy", MixtureQuantity::kEnthalpy},
    {"--entropy", MixtureQuantity::kEntropy},
    {"--volume", MixtureQuantity::kVolume}};

// What the parser collects before it is checked.
struct RawCommandLine {
  std::string unit;
  std::optional<std::string> pressureUnit;
  std::string system = "si";
  std::optional<std::string> show;
  std::string format = "text";
  bool noHeader = false;
  std::optional<std::string> precision;
  bool byteOrderMark = false;
  bool decimalComma = false;
  std::vector<std::pair<MixtureQuantity, std::string>> mixtures;  // as given
  std::optional<std::string> mixtureUnit;
  Command command = Command::kState;
  std::vector<std::string> arguments;
};

// The command line cut at its first "--", which ends the options wherever it stands (the
// parser would take it so only straight after the command word).
struct WordsAtDoubleDash {
  std::vector<const char*> parsed;  // the program's name and the words before "--"
  std::vector<std::string> afterDoubleDash;
};

WordsAtDoubleDash SplitAtDoubleDash(int argc, const char* const* argv) {
  WordsAtDoubleDash words;
  words.parsed.assign(argv, argv + argc);
  const auto end = std::find_if(words.parsed.begin() + std::min(argc, 1), words.parsed.end(),
                                [](const char* word) { return std::string_view(word) == "--"; });
  if (end != words.parsed.end()) {
    words.afterDoubleDash.assign(end + 1, words.parsed.end());
    words.parsed.erase(end, words.parsed.end());
  }
  return words;
}

// The parser's own complaints, in the words of this program.
std::string Complaint(const CLI::ParseError& error, const CLI::App& app) {
  if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
    const auto extras = app.remaining(true);
    const std::string first = extras.empty() ? std::string() : extras.front();
    // Before any command, the first word that is no option stands where a command must.
    const std::string_view message = first.starts_with('-')          ? kUnknownOptionMessage
                                     : app.get_subcommands().empty() ? kUnknownCommandMessage
                                                                     : kExtraArgumentMessage;
    return std::string(message) + Escaped(first);
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error))
    return std::string(kMissingOptionValueMessage);
  return std::string(kBadCommandLineMessage);
}

// The parts between the separators, each without the blanks around it.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  for (std::string& part : parts) {
    part.erase(0, part.find_first_not_of(' '));
    part.erase(part.find_last_not_of(' ') + 1);
  }
  return parts;
}

// The unit typed, as `quantity` names it, when it is one of its units.
std::optional<std::string> UnitOf(StateQuantity quantity, const std::string& typed) {
  const std::string unit = CanonicalUnit(typed);
  const auto units = QuantityUnits(quantity);
  if (std::ranges::find(units, unit) == units.end()) return std::nullopt;
  return unit;
}

// point and isobar: the pressure's unit, by --p-unit, and the other quantity's, by --unit; by
// default the first of each.
std::optional<UsageError> CheckStateUnits(const RawCommandLine& raw, StateQuantity other,
                                          CliRequest& request) {
  request.pressureUnit = QuantityUnits(StateQuantity::kPressure).front();
  request.unit = QuantityUnits(other).front();
  for (const auto& [typed, quantity, unit] :
       {std::tuple{raw.pressureUnit, StateQuantity::kPressure, &request.pressureUnit},
        std::tuple{raw.unit.empty() ? std::nullopt : std::optional(raw.unit), other,
                   &request.unit}}) {
    if (!typed) continue;
    const auto canonical = UnitOf(quantity, *typed);
    if (!canonical)
      return UsageError{UnitNotOfferedMessage(Escaped(*typed), QuantityName(quantity))};
    *unit = *canonical;
  }
  return std::nullopt;
}

// point: the pressure and the other value with their units.
std::optional<UsageError> CheckPoint(const RawCommandLine& raw, CliRequest& request) {
  auto read = ReadPointArguments(raw.arguments);
  if (const auto* message = std::get_if<std::string>(&read)) return UsageError{*message};
  const PointArguments& point = std::get<PointArguments>(read);
  request.other = point.other;
  request.values = {point.pressureText, point.otherText};
  return CheckStateUnits(raw, point.other, request);
}

// isobar: p and its value, then the temperature's FROM TO STEP.
std::optional<UsageError> CheckIsobar(const RawCommandLine& raw, CliRequest& request) {
  if (raw.arguments[0] != "p") return UsageError{std::string(kNoIsobarPressureMessage)};
  request.values.assign(raw.arguments.begin() + 1, raw.arguments.end());
  return CheckStateUnits(raw, StateQuantity::kTemperature, request);
}

std::optional<UsageError> CheckKnown(const RawCommandLine& raw, CliRequest& request) {
  if (raw.command == Command::kPoint) return CheckPoint(raw, request);
  if (raw.command == Command::kIsobar) return CheckIsobar(raw, request);
  if (raw.pressureUnit) return UsageError{std::string(kPressureUnitOnlyForPointMessage)};
  const auto known = FindProperty(raw.arguments[0]);
  if (!known) return UsageError{std::string(kUnknownPropertyMessage) + Escaped(raw.arguments[0])};
  if (static_cast<std::size_t>(*known) >= PropertyList->size()) {
    return UsageError{OutputOnlyPropertyMessage(ResultPropertyList()[*known].Name)};
  }
  request.known = *known;
  const TSWProperty& property = *(*PropertyList)[*known].Object;
  request.unit = raw.unit.empty() ? property.GetUnit(1) : CanonicalUnit(raw.unit);
  for (int i = 1; i <= property.UnitCount; ++i) {
    if (property.GetUnit(i) == request.unit) return std::nullopt;
  }
  return UsageError{UnitNotOfferedMessage(Escaped(raw.unit), (*PropertyList)[*known].Name)};
}

std::optional<UsageError> CheckChoices(const RawCommandLine& raw, CliRequest& request) {
  if (raw.system != "si" && raw.system != "tech") return UsageError{std::string(kBadSystemMessage)};
  request.unitSystem = raw.system == "tech" ? 1 : 0;
  if (raw.format == "text") {
    request.format = OutputFormat::kText;
  } else if (raw.format == "csv") {
    request.format = OutputFormat::kCsv;
  } else if (raw.format == "tsv") {
    request.format = OutputFormat::kTsv;
  } else {
    return UsageError{std::string(kBadFormatMessage)};
  }
  if (raw.noHeader && request.command != Command::kTable && request.command != Command::kIsobar) {
    return UsageError{std::string(kNoHeaderOnlyForTableMessage)};
  }
  request.header = !raw.noHeader;
  if (raw.precision && *raw.precision != kFullPrecision) {
    return UsageError{std::string(kBadPrecisionMessage)};
  }
  request.fullPrecision = raw.precision.has_value();
  if (raw.byteOrderMark && request.format == OutputFormat::kText) {
    return UsageError{std::string(kByteOrderMarkNotForTextMessage)};
  }
  request.byteOrderMark = raw.byteOrderMark;
  return std::nullopt;
}

// point: the listed rows, by key or name, in row order; "all" anywhere in the list, or no
// list, shows every one.
std::optional<UsageError> CheckPointShown(const RawCommandLine& raw, CliRequest& request) {
  std::vector<std::string> listed{std::string(kShowAllKey)};
  if (raw.show) listed = Split(*raw.show, ',');
  std::vector<bool> shown(StateRowKeys().size(), false);
  for (const std::string& item : listed) {
    if (item == kShowAllKey) {
      shown.assign(shown.size(), true);
      continue;
    }
    const auto keys = StateRowKeys();
    const auto found = std::ranges::find_if(
        keys, [&](std::string_view key) { return item == key || item == StateRowName(key); });
    if (found == keys.end())
      return UsageError{std::string(kUnknownShownPropertyMessage) + Escaped(item)};
    shown[found - keys.begin()] = true;
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i]) request.pointRows.push_back(StateRowKeys()[i]);
  }
  return std::nullopt;
}

// isobar: the listed rows of point that have a column, by default all but p; T is the first
// column whatever the list says.
std::optional<UsageError> CheckIsobarShown(const RawCommandLine& raw, CliRequest& request) {
  if (!raw.show) {
    request.pointRows.assign(DefaultIsobarColumns().begin(), DefaultIsobarColumns().end());
    return std::nullopt;
  }
  if (auto error = CheckPointShown(raw, request)) return error;
  std::erase_if(request.pointRows, [](std::string_view key) {
    return std::ranges::find(IsobarColumnKeys(), key) == IsobarColumnKeys().end();
  });
  if (request.pointRows.empty()) return UsageError{std::string(kNothingShownMessage)};
  return std::nullopt;
}

// The listed properties; "all" anywhere in the list shows every one.
std::optional<UsageError> CheckShown(const RawCommandLine& raw, CliRequest& request) {
  if (request.command == Command::kPoint) return CheckPointShown(raw, request);
  if (request.command == Command::kIsobar) return CheckIsobarShown(raw, request);
  if (!raw.show) return std::nullopt;
  // Wet steam has rows of its own.
  if (request.command == Command::kWet) return UsageError{std::string(kShowNotForWetMessage)};
  request.shown.fill(false);
  for (const std::string& key : Split(*raw.show, ',')) {
    if (key == kShowAllKey) {
      request.shown.fill(true);
      continue;
    }
    const auto shown = FindProperty(key);
    if (!shown) return UsageError{std::string(kUnknownShownPropertyMessage) + Escaped(key)};
    request.shown[*shown] = true;
  }
  // The known property is never a result: with nothing else, there is nothing to compute.
  if (std::ranges::count(request.shown, true) == (request.shown[request.known] ? 1 : 0)) {
    return UsageError{std::string(kNothingShownMessage)};
  }
  return std::nullopt;
}

// Exactly one mixture value for "wet", none for the others.
std::optional<UsageError> CheckMixture(const RawCommandLine& raw, CliRequest& request) {
  if (request.command != Command::kWet) {
    if (raw.mixtures.empty() && !raw.mixtureUnit) return std::nullopt;
    return UsageError{std::string(kMixtureOnlyForWetMessage)};
  }
  if (raw.mixtures.size() != 1) return UsageError{std::string(kOneMixtureValueMessage)};
  request.mixture = raw.mixtures.front().first;
  request.mixtureText = raw.mixtures.front().second;
  const auto units = MixtureUnits(request.mixture);
  request.mixtureUnit = units.empty() ? "" : units.front();
  if (!raw.mixtureUnit) return std::nullopt;
  const std::string unit = CanonicalUnit(*raw.mixtureUnit);
  if (std::ranges::find(units, unit) == units.end()) {
    return UsageError{
        UnitNotOfferedMessage(Escaped(*raw.mixtureUnit),
                              kMixtureQuantityNames[static_cast<std::size_t>(request.mixture)])};
  }
  request.mixtureUnit = unit;
  return std::nullopt;
}

// The checks the parser cannot make: names, units, choices and the number of arguments.
CommandLine Checked(const RawCommandLine& raw) {
  std::size_t needed = 0;
  for (const CommandArity& entry : kCommands) {
    if (entry.command == raw.command) needed = entry.arguments;
  }
  if (raw.arguments.size() < needed) return UsageError{std::string(kMissingArgumentsMessage)};
  if (raw.arguments.size() > needed) {
    return UsageError{std::string(kExtraArgumentMessage) + Escaped(raw.arguments[needed])};
  }
  CliRequest request;
  request.command = raw.command;
  for (const auto check : {CheckKnown, CheckChoices, CheckShown, CheckMixture}) {
    if (auto error = check(raw, request)) return *error;
  }
  request.decimalSeparator = raw.decimalComma ? ',' : '.';
  if (request.command != Command::kPoint && request.command != Command::kIsobar) {
    request.values.assign(raw.arguments.begin() + 1, raw.arguments.end());
  }
  return request;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  RawCommandLine raw;
  std::string show;
  std::string precision;
  std::string mixtureUnit;
  std::array<std::string, std::size(kMixtureOptions)> mixtures;
  std::array<std::vector<std::string>, kCommandCount> arguments;

  CLI::App app;
  app.set_help_flag("-h,--help");
  app.set_version_flag("-V,--version", std::string(kVersionText));
  // Every occurrence is kept, so that one given twice is refused below rather than taken as
  // an option without a value.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // On the main command and reached from the subcommands, so they may stand anywhere.
  app.add_option("--unit", raw.unit);
  std::string pressureUnit;
  CLI::Option* pressureUnitOption = app.add_option("--p-unit", pressureUnit);
  app.add_option("--system", raw.system);
  CLI::Option* showOption = app.add_option("--show", show);
  app.add_option("--format", raw.format);
  app.add_flag("--no-header", raw.noHeader);
  CLI::Option* precisionOption = app.add_option("--precision", precision);
  app.add_flag("--bom", raw.byteOrderMark);
  app.add_flag("--decimal-comma", raw.decimalComma);
  std::vector<CLI::Option*> mixtureOptions;
  for (std::size_t i = 0; i < mixtures.size(); ++i) {
    mixtureOptions.push_back(app.add_option(kMixtureOptions[i].first, mixtures[i]));
  }
  CLI::Option* mixtureUnitOption = app.add_option("--mixture-unit", mixtureUnit);
  app.require_subcommand(0, 1);
  std::vector<CLI::App*> subcommands;
  for (std::size_t i = 0; i < kCommandCount; ++i) {
    subcommands.push_back(app.add_subcommand(kCommands[i].name)->fallthrough());
    subcommands.back()->add_option("arguments", arguments[i]);
  }
  const WordsAtDoubleDash words = SplitAtDoubleDash(argc, argv);
  try {
    app.parse(static_cast<int>(words.parsed.size()), words.parsed.data());
  } catch (const CLI::CallForHelp&) {
    return HelpRequest{};
  } catch (const CLI::CallForVersion&) {
    return VersionRequest{};
  } catch (const CLI::ParseError& error) {
    return UsageError{Complaint(error, app)};
  }
  for (const CLI::Option* option : app.get_options()) {
    if (option->count() > 1) return UsageError{OptionGivenTwiceMessage(option->get_name())};
  }
  if (showOption->count() > 0) raw.show = show;
  if (precisionOption->count() > 0) raw.precision = precision;
  if (mixtureUnitOption->count() > 0) raw.mixtureUnit = mixtureUnit;
  if (pressureUnitOption->count() > 0) raw.pressureUnit = pressureUnit;
  for (std::size_t i = 0; i < mixtures.size(); ++i) {
    if (mixtureOptions[i]->count() > 0)
      raw.mixtures.emplace_back(kMixtureOptions[i].second, mixtures[i]);
  }
  std::span<const std::string> afterDoubleDash = words.afterDoubleDash;
  const auto parsed = std::ranges::find_if(subcommands, &CLI::App::parsed);
  if (parsed != subcommands.end()) {
    const std::size_t i = parsed - subcommands.begin();
    raw.command = kCommands[i].command;
    raw.arguments = arguments[i];
  } else {
    // No command word before "--": the first word after it is the command.
    if (afterDoubleDash.empty()) return UsageError{std::string(kNoCommandMessage)};
    const std::string& word = afterDoubleDash.front();
    const auto named = std::ranges::find(kCommands, word, &CommandArity::name);
    if (named == std::end(kCommands)) {
      return UsageError{std::string(kUnknownCommandMessage) + Escaped(word)};
    }
    raw.command = named->command;
    afterDoubleDash = afterDoubleDash.subspan(1);
  }
  raw.arguments.insert(raw.arguments.end(), afterDoubleDash.begin(), afterDoubleDash.end());
  return Checked(raw);
}

}  // namespace mirelt
