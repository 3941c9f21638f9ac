// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_process.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

// Runs the qxlink-cli executable for a test inside a temporary folder that stands in for the
// user's home. CliHome makes the config and data folders and environment() points the XDG
// variables at them; runCli starts the program with that environment and collects its exit code
// and output. A test that needs stored settings calls writeStore before the run.
CliHome::CliHome() {
    QDir(m_dir.path()).mkpath(QStringLiteral("config/QXLink"));
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
}

QString CliHome::storeFile() const {
    return m_dir.path() + QStringLiteral("/config/QXLink/QXLink.conf");
}

QString CliHome::recordsFolder() const {
    return m_dir.path() + QStringLiteral("/data/QXLink");
}

void CliHome::writeStore(const QByteArray &ini) const {
    QFile file(storeFile());
    if (file.open(QIODevice::WriteOnly))
        file.write(ini);
}

QProcessEnvironment CliHome::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path() + QStringLiteral("/data"));
    return env;
}

QList<QJsonObject> CliResult::documents() const {
    QList<QJsonObject> documents;
    // The newline after the last document leaves an empty piece, which is skipped. A line that is
    // not JSON still counts, as an empty object.
    for (const QByteArray &line : out.split('\n'))
        if (!line.isEmpty())
            documents.append(QJsonDocument::fromJson(line).object());
    return documents;
}

CliResult runCli(const CliHome &home, const QStringList &arguments) {
    QProcess process;
    process.setProcessEnvironment(home.environment());
    process.start(QStringLiteral(QXLINK_CLI_PATH), arguments);
    CliResult result;
    // Also false when the program could not be started. The result then keeps exit code -1 and
    // empty output, and the second wait lets the killed process end before `process` is destroyed.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
