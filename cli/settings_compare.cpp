// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_compare.h"

#include "settings_snapshot.h"
#include "shown_settings.h"

// Compares two settings records at two levels: by the values the dialogs show, and by the raw
// blocks, where diffSettingsBlocks decides what differs.
QList<SettingsDifference> settingsDifferences(const SetupRecord &first, const SetupRecord &second,
                                              const QStringList &ignored) {
    const QList<ShownSetting> a = shownSettings(first);
    const QList<ShownSetting> b = shownSettings(second);
    QList<SettingsDifference> differences;
    // Pairs the settings by position, which relies on shownSettings listing the same ones in the
    // same order for both records.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].value != b[i].value && !ignored.contains(a[i].key))
            differences.append({a[i].name, a[i].value, b[i].value});
    return differences;
}

QStringList blockFieldDifferences(const QByteArray &firstBlock, const QByteArray &secondBlock) {
    QStringList names;
    for (const SettingsFieldChange &change : diffSettingsBlocks(firstBlock, secondBlock))
        if (change.differs)
            names.append(change.name);
    return names;
}
