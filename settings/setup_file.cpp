#include "setup_file.h"

#include "setup_codec.h"
#include "whole_file_save.h"

#include <QFile>

std::variant<QByteArray, QString> readSetupFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const QByteArray bytes = file.read(SetupRecordBytes);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (bytes.size() < SettingsBlockBytes)
        return QStringLiteral("it holds %1 bytes, too few for the %2 of a settings block")
            .arg(bytes.size())
            .arg(SettingsBlockBytes);
    return bytes;
}

void applySetupFile(SetupRecord &setup, const QByteArray &bytes) {
    if (bytes.size() == SetupRecordBytes)
        setup = decodeSetupRecord(bytes);
    else
        applySettingsBlock(setup, bytes);
}

std::optional<QString> writeSetupFile(const QString &path, const SetupRecord &setup) {
    return saveWholeFile(path, encodeSetupRecord(setup));
}
