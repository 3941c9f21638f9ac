#pragma once

#include "settings_store.h"

// The settings store as INI files in one folder, one file per application
// ("QXLink.conf"). Qt's INI backend matches names by exact case on Linux, so
// names are resolved here against what the file already holds.
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(QString folder);

    // ~/.config/QXLink, or $XDG_CONFIG_HOME/QXLink.
    static QString defaultFolder();

    QString read(const QString &application, const QString &section, const QString &name,
                 const QString &defaultText) const override;
    void write(const QString &application, const QString &section, const QString &name,
               const QString &text) override;

private:
    QString filePath(const QString &application) const;
    QString m_folder;
};
