// The table grid on any three fields: "FROM NUL TO NUL STEP", after a first byte that picks
// the decimal separator. Either one of the grid's messages, or at most 10 000 value texts of
// at most 15 digits that read back, start at FROM, never pass TO and rise strictly even as
// doubles.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "split_input.h"
#include "tables/tables.h"

namespace mirelt {
namespace {

constexpr std::string_view kMessages[] = {
    kNoFromMessage,       kNoToMessage,           kNoStepMessage,          kFromNotANumberMessage,
    kToNotANumberMessage, kStepNotANumberMessage, kStepNotPositiveMessage, kFromAboveToMessage,
    kTooManyRowsMessage,  kFromTooLongMessage,    kToTooLongMessage,       kStepTooLongMessage,
    kTooManyDigitsMessage};

// The numbers of texts that must all read.
std::vector<Extended> ReadBack(const std::vector<std::string>& texts, char separator) {
  std::vector<Extended> numbers;
  try {
    for (const std::string& text : texts) numbers.push_back(StrToFloat(text, separator));
  } catch (const EConvertError&) {
    FUZZ_CHECK(!"every text reads back");
  }
  return numbers;
}

}  // namespace
}  // namespace mirelt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mirelt;
  if (size == 0) return 0;
  const char separator = data[0] & 1 ? ',' : '.';
  auto fields = Split(AsText(data + 1, size - 1), '\0');
  fields.resize(3);  // missing fields are empty; pieces after the third are left out
  const std::string_view from = fields[0];
  const std::string_view to = fields[1];
  const std::string_view step = fields[2];

  const GridOutcome outcome = KnownValueTexts(from, to, step, separator);
  if (outcome.error) {
    FUZZ_CHECK(std::ranges::find(kMessages, std::string_view(*outcome.error)) !=
               std::end(kMessages));
    FUZZ_CHECK(outcome.values.empty());
    return 0;
  }
  FUZZ_CHECK(!outcome.values.empty());
  FUZZ_CHECK(outcome.values.size() <= static_cast<std::size_t>(kMaxTableRows));
  for (const std::string& text : outcome.values) {
    // A sign, the digits and the separator.
    FUZZ_CHECK(text.size() <= static_cast<std::size_t>(kMaxValueDigits) + 2);
  }
  const std::vector<Extended> values = ReadBack(outcome.values, separator);
  for (std::size_t i = 1; i < values.size(); ++i) {
    FUZZ_CHECK(values[i - 1] < values[i]);
    FUZZ_CHECK(static_cast<double>(values[i - 1]) < static_cast<double>(values[i]));
  }
  const std::vector<Extended> ends = ReadBack({std::string(from), std::string(to)}, separator);
  FUZZ_CHECK(values.front() == ends[0]);
  FUZZ_CHECK(values.back() <= ends[1]);
  return 0;
}
