// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_snapshot.h"

#include "setup_codec.h"

// Decodes into a fresh record, so no setting carries over from an earlier block.
QList<ShownSetting> settingsBlockFields(QByteArrayView block) {
    if (block.size() != SettingsBlockBytes)
        return {};
    SetupRecord record;
    applySettingsBlock(record, block);
    return shownSettings(record, ShownPart::Block);
}

QList<SettingsFieldChange> diffSettingsBlocks(QByteArrayView before, QByteArrayView after) {
    const QList<ShownSetting> a = settingsBlockFields(before);
    const QList<ShownSetting> b = settingsBlockFields(after);
    QList<SettingsFieldChange> changes;
    // Either block had the wrong size.
    if (a.isEmpty() || b.isEmpty())
        return changes;
    // Both lists come from the same function, so index i is the same setting in each. Bytes and
    // shown values are compared separately, as different bytes may show alike.
    for (qsizetype i = 0; i < a.size(); ++i)
        changes.append({a[i].key, a[i].name, a[i].value, b[i].value, a[i].wireForm, b[i].wireForm,
                        a[i].wireForm != b[i].wireForm, a[i].value != b[i].value});
    return changes;
}
