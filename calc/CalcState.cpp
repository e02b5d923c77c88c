#include "CalcState.h"

namespace grepton {

void StandardwerteSetzen(CalcState& state) { state = CalcState{}; }

}  // namespace grepton
