// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_compare.h"

#include "settings_snapshot.h"
#include "settings_view.h"

QList<SettingsDifference> settingsDifferences(const SetupRecord &first, const SetupRecord &second,
                                              const QStringList &ignored) {
    const QList<SettingsFieldView> a = settingsFieldViews(first);
    const QList<SettingsFieldView> b = settingsFieldViews(second);
    QList<SettingsDifference> differences;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].shown != b[i].shown && !ignored.contains(a[i].name))
            differences.append({a[i].name, a[i].shown, b[i].shown});
    return differences;
}

QStringList blockFieldDifferences(const QByteArray &firstBlock, const QByteArray &secondBlock) {
    QStringList names;
    for (const SettingsFieldChange &change : diffSettingsBlocks(firstBlock, secondBlock))
        if (change.differs && !change.name.endsWith(QStringLiteral("Sep")))
            names.append(change.name);
    return names;
}
