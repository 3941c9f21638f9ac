// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>

// Figures of the data window: download_cpu (core fraction while downloading
// the simulator's 300 KB log at 9600 baud), download_ratio_line (that
// download's time over its time on the wire), trace_download_ratio_line (the
// same with a wire trace recorded meanwhile), open_31mb_s and
// open_31mb_rss_mb (opening a 31 MB log file until the window has painted it,
// and the peak resident memory meanwhile). Needs a QApplication.
QJsonObject dataWindowFigures();
