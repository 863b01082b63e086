#pragma once

// `mirelt-cli table` as it was written when the whole table was held as texts first: every
// row's texts, then the cells with a header, then one text of all lines. Kept as the reference
// that the streaming writer matches byte for byte. Needs the property objects.

#include <string>
#include <vector>

namespace mirelt {

struct WholeTableOutput {
  int status = 0;
  std::string out;
  std::string err;
};

// The arguments must be a `table` command line that computes rows (no refused request).
WholeTableOutput WholeTableReference(const std::vector<std::string>& arguments);

}  // namespace mirelt
