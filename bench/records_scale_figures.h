// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>

// The records store at a team's size, in SQLite files the bench fills
// itself with one meter's events: `history_100k_open_ms` and
// `history_100k_rss_mb` (100 000 events: the History window opened until its
// first events show, and the process's peak resident memory meanwhile),
// `history_1m_open_ms` and `history_1m_rss_mb` (the same with 1 000 000),
// `history_1m_stall_ms` (the longest the window's event loop was held while
// it opened, the machine's share left out) and `records_export_1m_rss_mb`
// (`qxlink-cli records export -o` of the 1 000 000 events: the process's
// peak resident memory).
QJsonObject recordsScaleFigures();
