// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CliOutput;

// The free logging memory as the Report dialog tells it: "Memory space free:
// (57%)" with the count; in JSON "free", "full" and "percent".
void printFreeMemory(CliOutput &out, int count);
