#pragma once

// The command line of mirelt-cli, read into a request or into what to tell the user instead.

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "cli/property_keys.h"
#include "state_rows/state_rows.h"
#include "wet_steam/wet_steam.h"

namespace mirelt {

enum class Command { kState, kTable, kWet, kPoint, kIsobar };
enum class OutputFormat { kText, kCsv, kTsv };

struct CliRequest {
  Command command = Command::kState;
  int known = 0;     // index in PropertyList
  std::string unit;  // of the known value, as the property names it
  int unitSystem = 0;
  // In ResultPropertyList order: by default the nine of PropertyList, as before the ten
  // computed for the results only existed.
  std::array<bool, kResultPropertyCount> shown{true, true, true, true, true,
                                               true, true, true, true};
  OutputFormat format = OutputFormat::kText;
  bool header = true;          // table and isobar: the row of column names
  bool fullPrecision = false;  // shortest round-trip text of each double, not the window's digits
  bool byteOrderMark = false;  // UTF-8 byte-order mark before the output
  char decimalSeparator = '.';
  std::vector<std::string> values;  // VALUE, or FROM TO STEP
  // wet: what is known of the mixture, as typed, and its unit.
  MixtureQuantity mixture = MixtureQuantity::kDryness;
  std::string mixtureText;
  std::string mixtureUnit;
  // point: values holds the pressure, then the other value, typed in pressureUnit and unit;
  // the keys of the rows to show, in row order. isobar: values holds the pressure, then
  // FROM TO STEP of the temperature in unit; the keys of the columns after the temperature.
  StateQuantity other = StateQuantity::kTemperature;
  std::string pressureUnit;
  std::vector<std::string_view> pointRows;
};

struct UsageError {
  std::string message;
};
struct HelpRequest {};
struct VersionRequest {};

using CommandLine = std::variant<CliRequest, UsageError, HelpRequest, VersionRequest>;

// Needs the property objects: it checks names and units against them.
CommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace mirelt
