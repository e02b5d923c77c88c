// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalcState.h"

namespace grepton {

void StandardwerteSetzen(CalcState& state) { state = CalcState{}; }

}  // namespace grepton
