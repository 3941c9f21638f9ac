#pragma once

#include "settings_store.h"
#include "transfer_host.h"
#include "user_prompts.h"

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

// The window seams a file load needs, answering without a window: every file
// dialog chooses `chosen`, every message is acknowledged and counted.
class ChoosingPrompts : public UserPrompts {
public:
    QString chosen;
    int messages = 0;

    qint16 message(const QString &, Icon, Buttons, const QString &) override {
        ++messages;
        return AnswerOk;
    }
    QString openFileName(const FileRequest &) override { return chosen; }
    QString saveFileName(const FileRequest &) override { return chosen; }
};

class SilentHost : public TransferHost {
public:
    int statusMessages = 0;

    void Show_Status(const QString &) override { ++statusMessages; }
    void setStatusText(const QString &) override {}
    void setHourglass(bool) override {}
    void setWindowEnabled(bool) override {}
};
