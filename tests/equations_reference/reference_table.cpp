#include "equations_reference/reference_table.h"

namespace mirelt::reference {

std::array<CoefRecord, kCoefRecords> CoefTable{};
Extended CurrentPi = 0;
Extended CurrentTau = 0;

}  // namespace mirelt::reference
