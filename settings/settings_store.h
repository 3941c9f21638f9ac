// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The per-user store of named text values. Application, section and value
// names match whatever their letter case.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or `defaultText` when absent. Never creates anything.
    virtual QString read(const QString &application, const QString &section, const QString &name,
                         const QString &defaultText) const = 0;
    // False when the text could not be kept; errorString() then says why.
    virtual bool write(const QString &application, const QString &section, const QString &name,
                       const QString &text) = 0;
    virtual QString errorString() const = 0;
    // Why the stored values could not be read, so that defaults stand in for
    // them; empty when they could (or there are none).
    virtual QString readProblem() const { return {}; }
    // True while nothing was ever stored (no file yet): the program's first run.
    virtual bool isNew() const { return false; }
};

inline const QString AppName = QStringLiteral("QXLink");
