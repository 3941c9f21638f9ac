// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class SettingsStore;

// The Comm menu's checked port and speed as the settings store keeps them:
// item indexes in section "Communications".
namespace StoredLineChoice {
inline const QString Section = QStringLiteral("Communications");
inline const QString PortValue = QStringLiteral("Port");
inline const QString BaudRateValue = QStringLiteral("Baud Rate");

// A stored index that is not a number counts as 0, and one outside the menu
// falls back on the default, so exactly one item is ever checked.
int portIndex(const SettingsStore &store);
int baudIndex(const SettingsStore &store);
} // namespace StoredLineChoice
