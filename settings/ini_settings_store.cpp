#include "ini_settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
QString spellingIn(const QStringList &existing, const QString &name) {
    for (const QString &candidate : existing)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    return name;
}

// Qt reads an unquoted value holding commas as a list: give the text back.
QString textOf(const QVariant &value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}
} // namespace

IniSettingsStore::IniSettingsStore(QString folder) : m_folder(std::move(folder)) {}

QString IniSettingsStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/QXLink");
}

QString IniSettingsStore::filePath(const QString &application) const {
    const QString wanted = application + QStringLiteral(".conf");
    const QStringList files = QDir(m_folder).entryList({QStringLiteral("*.conf")}, QDir::Files);
    return m_folder + u'/' + spellingIn(files, wanted);
}

QString IniSettingsStore::read(const QString &application, const QString &section,
                               const QString &name, const QString &defaultText) const {
    const QString path = filePath(application);
    if (!QFileInfo::exists(path))
        return defaultText;
    QSettings ini(path, QSettings::IniFormat);
    const QString group = spellingIn(ini.childGroups(), section);
    ini.beginGroup(group);
    const QString key = spellingIn(ini.childKeys(), name);
    return ini.contains(key) ? textOf(ini.value(key)) : defaultText;
}

void IniSettingsStore::write(const QString &application, const QString &section,
                             const QString &name, const QString &text) {
    QDir().mkpath(m_folder);
    QSettings ini(filePath(application), QSettings::IniFormat);
    ini.beginGroup(spellingIn(ini.childGroups(), section));
    ini.setValue(spellingIn(ini.childKeys(), name), text);
    ini.endGroup();
    ini.sync();
}
