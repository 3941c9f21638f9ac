// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_application.h"

#include "invocation.h"

#include <QApplication>
#include <algorithm>

namespace {
// Chooses the application object by looking through the parsed calls for a `report` option; a
// single such call among several is enough to need the graphical one.
bool makesReport(const Invocation &invocation) {
    return std::any_of(
        invocation.calls.cbegin(), invocation.calls.cend(),
        [](const CommandCall &call) { return call.options.isSet(QStringLiteral("report")); });
}
} // namespace

std::unique_ptr<QCoreApplication> cliApplication(int &argc, char **argv,
                                                 const Invocation &invocation) {
    if (!makesReport(invocation))
        return std::make_unique<QCoreApplication>(argc, argv);
    // Has to be set before the QApplication is constructed, which is when Qt picks its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}
