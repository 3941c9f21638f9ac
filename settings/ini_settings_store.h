// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ini_document.h"
#include "settings_store.h"

#include <QDateTime>
#include <QHash>

// The settings store as INI files in one folder, one file per application
// ("QXLink.conf"), whose names match whatever their letter case. A file is
// parsed once and again only when its size or time of change moves; a write
// changes one line and replaces the file whole, or leaves it as it was. A
// file is read only when it is a regular file of a sensible size; one that is
// not holds no values and is never written over.
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(QString folder);

    // ~/.config/QXLink, or $XDG_CONFIG_HOME/QXLink.
    static QString defaultFolder();

    QString read(const QString &application, const QString &section, const QString &name,
                 const QString &defaultText) const override;
    bool write(const QString &application, const QString &section, const QString &name,
               const QString &text) override;
    QString errorString() const override { return m_error; }
    // Of the program's own file, "QXLink.conf".
    QString readProblem() const override;
    // No "QXLink.conf" yet.
    bool isNew() const override;

private:
    struct Parsed {
        qint64 size = -1;
        QDateTime modified;
        IniDocument document;
        QString problem; // why the file could not be read; empty when it could
    };
    QString filePath(const QString &application) const;
    const Parsed &parsed(const QString &path) const;
    bool fail(const QString &path, const QString &reason);

    QString m_folder;
    mutable QHash<QString, Parsed> m_parsed; // by file path
    QString m_error;
};
