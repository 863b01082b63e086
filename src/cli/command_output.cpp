#include "cli/command_output.h"

#include "cli/cli_texts.h"
#include "tables/tables.h"

namespace mirelt {

void WriteCells(const Cells& cells, const CliRequest& request, const std::vector<bool>& alignRight,
                std::ostream& out) {
  if (request.byteOrderMark) out << kUtf8ByteOrderMark;
  switch (request.format) {
    case OutputFormat::kCsv:
      out << CommaSeparated(cells, request.decimalSeparator);
      return;
    case OutputFormat::kTsv:
      out << TabSeparated(cells);
      return;
    case OutputFormat::kText:
      break;
  }
  out << AlignedColumns(cells, alignRight);
}

int ValueRefused(std::string_view message, std::string_view hint, std::ostream& err) {
  err << MessageLine(message) << hint;
  return 1;
}

}  // namespace mirelt
