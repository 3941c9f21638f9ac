// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {
// Loads the translators for the current locale and keeps them, so that install() can hand them to
// whichever application object exists at the time. load() has to come first and needs an
// application object, since the binary's folder is asked from it. Installing passes plain
// pointers, so this object must outlive the use of the texts.
QStringList programFolders() {
    const QString binaryFolder = QCoreApplication::applicationDirPath();
    return {binaryFolder + QStringLiteral("/translations"),
            binaryFolder + QStringLiteral("/" QXLINK_INSTALLED_TRANSLATIONS)};
}
} // namespace

void AppTranslations::load() {
    const QLocale locale;
    auto loadFirst = [&](const QString &name, const QStringList &folders) {
        for (const QString &folder : folders) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(locale, name, QStringLiteral("_"), folder)) {
                m_translators.push_back(std::move(translator));
                return;
            }
        }
    };
    loadFirst(QStringLiteral("qxlink"), programFolders());
    // Installed after the program's own file, so Qt, which searches the newest translator first,
    // asks this one first.
    loadFirst(QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

void AppTranslations::install() const {
    for (const auto &translator : m_translators)
        QCoreApplication::installTranslator(translator.get());
}
