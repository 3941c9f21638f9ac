// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>

// Every row of the fault matrix at the program's own waits, its table printed
// as it runs: fault_max_stall_ms (the longest a 10 ms timer waited in any row,
// time spent waiting for a CPU left out) and fault_max_cpu (the largest share
// of a core any row used).
QJsonObject faultFigures();
