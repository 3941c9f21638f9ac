// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings_store.h"

#include <QMap>

// Settings store in memory; names match whatever their letter case.
class MemorySettingsStore : public SettingsStore {
public:
    QString read(const QString &application, const QString &section, const QString &name,
                 const QString &defaultText) const override {
        // The default serves only for a key never written; a stored empty text comes back as
        // empty.
        return m_values.value(key(application, section, name), defaultText);
    }
    bool write(const QString &application, const QString &section, const QString &name,
               const QString &text) override {
        m_values[key(application, section, name)] = text;
        return true;
    }
    QString errorString() const override { return {}; }
    // True until the first write, as nothing removes entries.
    bool isNew() const override { return m_values.isEmpty(); }

private:
    static QString key(const QString &application, const QString &section, const QString &name) {
        // The line breaks keep the parts apart: "ab" with "c" and "a" with "bc" would otherwise
        // share the key "abc".
        return (application + u'\n' + section + u'\n' + name).toLower();
    }
    QMap<QString, QString> m_values;
};
