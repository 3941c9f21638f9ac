// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>

// Figures of the records store: time to record an event in SQLite and in a
// throwaway PostgreSQL cluster, the user-interface stall while recording a
// burst, the time to open the history of 100 meters x 1 000 events, and the
// size of a SQLite file holding 10 000 events.
QJsonObject recordsFigures();
