// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>
#include <memory>
#include <vector>

// The program's and Qt's own translations for the system's languages, loaded
// once and installed into each application object in turn: the command line is
// answered before the window's application exists.
class AppTranslations {
public:
    // Looks beside the running binary (a build tree) and in the installed
    // share/qxlink/translations; an application object must exist. Nothing is
    // loaded where no file matches, and the texts stay as written.
    void load();
    void install() const;

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
