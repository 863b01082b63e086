#include "equations/coef_table.h"

namespace mirelt {

std::array<CoefRecord, kCoefRecords> CoefTable{};
Extended CurrentPi = 0;
Extended CurrentTau = 0;

}  // namespace mirelt
