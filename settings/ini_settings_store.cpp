// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini_settings_store.h"

#include "file_read.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// A hand-edited store with every default and RF table entry is a few
// kilobytes; this is far beyond any real one.
constexpr qint64 LargestStore = qint64(64) << 20;
} // namespace

// The folder is only remembered here; nothing is read or created until a value is asked for or
// written.
IniSettingsStore::IniSettingsStore(QString folder) : m_folder(std::move(folder)) {}

QString IniSettingsStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/QXLink");
}

// Searches the folder listing instead of asking for the name directly, so a file spelled
// "qxlink.conf" serves "QXLink" where file names are case-sensitive too. With no match the result
// is the path that a first write() creates.
QString IniSettingsStore::filePath(const QString &application) const {
    const QString wanted = application + QStringLiteral(".conf");
    const QStringList files = QDir(m_folder).entryList({QStringLiteral("*.conf")}, QDir::Files);
    for (const QString &file : files)
        if (file.compare(wanted, Qt::CaseInsensitive) == 0)
            return m_folder + u'/' + file;
    return m_folder + u'/' + wanted;
}

// Returns a reference into m_parsed, so it holds only until that hash changes. A first lookup
// inserts an entry with size -1 and no time, which is also how a missing file looks, so the empty
// document stands without parsing. A file deleted later moves the size to -1 and empties its
// entry.
const IniSettingsStore::Parsed &IniSettingsStore::parsed(const QString &path) const {
    const QFileInfo info(path);
    Parsed &parsed = m_parsed[path];
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.lastModified();
    if (size != parsed.size || modified != parsed.modified) {
        // A file that cannot be read holds no values; nothing is created.
        QString problem;
        // A missing file counts as empty and leaves `problem` empty, so write() may create it; a
        // failed read also gives an empty document, but its reason in `problem` makes write()
        // refuse.
        const std::optional<QByteArray> content =
            info.exists() ? readChosenFile(path, LargestStore, problem) : QByteArray();
        parsed = {size, modified, IniDocument(content.value_or(QByteArray())), problem};
    }
    return parsed;
}

QString IniSettingsStore::readProblem() const {
    const QString path = filePath(AppName);
    const QString problem = parsed(path).problem;
    if (problem.isEmpty())
        return {};
    return QCoreApplication::translate("IniSettingsStore",
                                       "The settings store %1 could not be read: %2. The "
                                       "built-in defaults are used and the file is left as it is.")
        .arg(QDir::toNativeSeparators(path), problem);
}

bool IniSettingsStore::isNew() const {
    return !QFileInfo::exists(filePath(AppName));
}

QString IniSettingsStore::read(const QString &application, const QString &section,
                               const QString &name, const QString &defaultText) const {
    return parsed(filePath(application)).document.value(section, name).value_or(defaultText);
}

bool IniSettingsStore::write(const QString &application, const QString &section,
                             const QString &name, const QString &text) {
    QDir().mkpath(m_folder);
    const QString path = filePath(application);
    const Parsed &current = parsed(path);
    // Writing would replace what could not be read.
    if (!current.problem.isEmpty())
        return fail(path, current.problem);
    // The change is made on a copy, so a save that fails leaves the cached document matching the
    // file on disk.
    IniDocument changed = current.document;
    changed.setValue(section, name, text);
    const QByteArray content = changed.content();

    // QSaveFile writes to a temporary file that takes the place of the real one in commit(); each
    // earlier return drops it and keeps the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(path, file.errorString());
    if (file.write(content) != content.size() || !file.flush())
        return fail(path, file.errorString());
    if (!file.commit())
        return fail(path, file.errorString());
    // Storing the new size and time with the changed document spares the next read() from parsing
    // what was just written.
    const QFileInfo saved(path);
    m_parsed[path] = {saved.size(), saved.lastModified(), std::move(changed), {}};
    m_error.clear();
    return true;
}

bool IniSettingsStore::fail(const QString &path, const QString &reason) {
    m_error = QCoreApplication::translate("IniSettingsStore", "Cannot save the settings to %1: %2")
                  .arg(QDir::toNativeSeparators(path), reason);
    return false;
}
