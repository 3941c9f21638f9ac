// SPDX-License-Identifier: GPL-3.0-or-later
#include "stored_line_choice.h"

#include "line_choice.h"
#include "settings_store.h"
#include "text_to_number.h"

#include <cmath>

namespace {
// Turns the stored port and speed into item indexes that lie inside their menus, both through one
// helper that differs only in value name, default and item count.
int storedIndex(const SettingsStore &store, const QString &name, int defaultIndex, int items) {
    const QString text =
        store.read(AppName, StoredLineChoice::Section, name, QString::number(defaultIndex));
    const double index = std::nearbyint(Text_To_Number(text.toLatin1()));
    // The range is tested while the index is still a double, so a huge value never reaches the int
    // conversion. With 4 items, 3.4 rounds to 3 and is taken, 4 gives the default.
    return index >= 0 && index < items ? int(index) : defaultIndex;
}
} // namespace

int StoredLineChoice::portIndex(const SettingsStore &store) {
    return storedIndex(store, PortValue, LineChoice::DefaultPortIndex, LineChoice::PortItems);
}

int StoredLineChoice::baudIndex(const SettingsStore &store) {
    return storedIndex(store, BaudRateValue, LineChoice::DefaultBaudIndex, LineChoice::BaudItems);
}
