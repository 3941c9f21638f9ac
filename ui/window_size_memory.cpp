// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_size_memory.h"

#include "ini_settings_store.h"

#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace {

// A few lines: anything larger is not the file this program writes.
constexpr qint64 LargestFile = 64 * 1024;
const QString SizeKey = QStringLiteral("size");

// None when the file is there but is no regular file of a sensible size: a
// named pipe would hold the program, a huge file its memory.
std::unique_ptr<QSettings> sizesFile() {
    const QString path = IniSettingsStore::defaultFolder() + QStringLiteral("/window-sizes.conf");
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || info.size() > LargestFile))
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

} // namespace

QSize rememberedWindowSize(const QString &window, QSize otherwise) {
    const std::unique_ptr<QSettings> file = sizesFile();
    if (!file)
        return otherwise;
    const QSize size = file->value(window + u'/' + SizeKey).toSize();
    return size.isValid() && !size.isEmpty() ? size : otherwise;
}

void rememberWindowSize(const QString &window, QSize size) {
    if (const std::unique_ptr<QSettings> file = sizesFile())
        file->setValue(window + u'/' + SizeKey, size);
}
