// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>

// Figures of qxlink-cli run as a user runs it, against qx740-sim:
// cli_download_ratio_line and cli_download_cpu (`log download` of a full
// 4 095-record log at 9600 baud: its wall time over the time its bytes take
// on the wire, and the CPU seconds it used per wall second) and cli_start_ms
// (from starting `settings get` to its first byte reaching the meter; the
// median of five).
QJsonObject cliFigures();
