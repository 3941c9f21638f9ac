// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

// A throwaway home for qxlink-cli: its own settings store and records folder.
class CliHome {
public:
    CliHome();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString storeFile() const; // the settings store, QXLink.conf
    QString recordsFolder() const;
    void writeStore(const QByteArray &ini) const;
    QProcessEnvironment environment() const;

private:
    QTemporaryDir m_dir;
};

// How a run of qxlink-cli ended.
struct CliResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    // Standard output as JSON documents, one a line.
    QList<QJsonObject> documents() const;
};

// Runs qxlink-cli with `arguments` in `home` until it ends (a hang fails after
// two minutes with exit code -1).
CliResult runCli(const CliHome &home, const QStringList &arguments);
