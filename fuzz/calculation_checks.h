#pragma once

// What the targets that run the calculation share: the property objects, made once for the
// whole run, and the expectations on its messages and result texts.

#include <string>

#include "calculation/calculation.h"

namespace mirelt {

inline TPropertyList& PropertyObjects() {
  static const bool created = (CreatePropertyObjects(), true);
  (void)created;
  return *PropertyList;
}

inline bool IsCalculationMessage(const std::string& text) {
  return text == kNoValueMessage || text == kNotANumberMessage || text == kOutOfRangeMessage;
}

// A result text reads back as a number, as the value box would read it.
inline bool ReadsBack(const std::string& text, char separator) {
  try {
    StrToFloat(text, separator);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

}  // namespace mirelt
