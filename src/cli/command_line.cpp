#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <string_view>

#include "cli/cli_texts.h"
#include "cli/property_keys.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

// What the parser collects before it is checked.
struct RawCommandLine {
  std::string unit;
  std::string system = "si";
  std::string show;
  bool showGiven = false;
  std::string format = "text";
  bool decimalComma = false;
  std::vector<std::string> stateArguments;
  std::vector<std::string> tableArguments;
};

// The parser's own complaints, in the words of this program.
std::string Complaint(const CLI::ParseError& error, const CLI::App& app) {
  if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
    const auto extras = app.remaining(true);
    const std::string first = extras.empty() ? std::string() : extras.front();
    return std::string(first.starts_with('-') ? kUnknownOptionMessage : kExtraArgumentMessage) +
           first;
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error))
    return std::string(kMissingOptionValueMessage);
  if (dynamic_cast<const CLI::RequiredError*>(&error) && app.get_subcommands().empty()) {
    return std::string(kNoCommandMessage);
  }
  return std::string(kBadCommandLineMessage);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// The checks the parser cannot make: names, units, choices and the number of arguments.
CommandLine Checked(const RawCommandLine& raw, Command command) {
  const std::vector<std::string>& arguments =
      command == Command::kState ? raw.stateArguments : raw.tableArguments;
  const std::size_t needed = command == Command::kState ? 2 : 4;
  if (arguments.size() < needed) return UsageError{std::string(kMissingArgumentsMessage)};
  if (arguments.size() > needed) {
    return UsageError{std::string(kExtraArgumentMessage) + arguments[needed]};
  }

  CliRequest request;
  request.command = command;
  const auto known = FindProperty(arguments[0]);
  if (!known) return UsageError{std::string(kUnknownPropertyMessage) + arguments[0]};
  request.known = *known;
  const TSWProperty& property = *(*PropertyList)[*known].Object;
  request.unit = raw.unit.empty() ? property.GetUnit(1) : CanonicalUnit(raw.unit);
  bool offered = false;
  for (int i = 1; i <= property.UnitCount; ++i)
    offered = offered || property.GetUnit(i) == request.unit;
  if (!offered) {
    return UsageError{UnitNotOfferedMessage(raw.unit, (*PropertyList)[*known].Name)};
  }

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
  if (raw.showGiven) {
    request.shown.fill(false);
    for (const std::string& key : Split(raw.show, ',')) {
      const auto shown = FindProperty(key);
      if (!shown) return UsageError{std::string(kUnknownShownPropertyMessage) + key};
      request.shown[*shown] = true;
    }
  }
  request.decimalSeparator = raw.decimalComma ? ',' : '.';
  request.values.assign(arguments.begin() + 1, arguments.end());
  return request;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  RawCommandLine raw;
  CLI::App app;
  app.set_help_flag("--help");
  app.set_version_flag("--version", std::string(kVersionText));
  // On the main command and reached from the subcommands, so they may stand anywhere.
  app.add_option("--unit", raw.unit);
  app.add_option("--system", raw.system);
  CLI::Option* show = app.add_option("--show", raw.show);
  app.add_option("--format", raw.format);
  app.add_flag("--decimal-comma", raw.decimalComma);
  app.require_subcommand(1);
  CLI::App* state = app.add_subcommand("state")->fallthrough();
  state->add_option("arguments", raw.stateArguments);
  CLI::App* table = app.add_subcommand("table")->fallthrough();
  table->add_option("arguments", raw.tableArguments);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return HelpRequest{};
  } catch (const CLI::CallForVersion&) {
    return VersionRequest{};
  } catch (const CLI::ParseError& error) {
    return UsageError{Complaint(error, app)};
  }
  raw.showGiven = show->count() > 0;
  return Checked(raw, state->parsed() ? Command::kState : Command::kTable);
}

}  // namespace mirelt
