// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings_store.h"

// A store that holds nothing: every read gives the built-in default.
class EmptySettingsStore : public SettingsStore {
public:
    QString read(const QString &, const QString &, const QString &,
                 const QString &defaultText) const override {
        return defaultText;
    }
    bool write(const QString &, const QString &, const QString &, const QString &) override {
        return false;
    }
    QString errorString() const override { return QStringLiteral("nothing is stored"); }
};
