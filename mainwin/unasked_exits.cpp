// SPDX-License-Identifier: GPL-3.0-or-later
#include "unasked_exits.h"

#include "man_form.h"

#include <QCoreApplication>
#include <QThread>
#include <utility>

namespace {
Man_Form *windowToEnd = nullptr;
QtMessageHandler earlierHandler = nullptr;

// Qt's display plugins say this, then call exit() straight away: the last
// moment at which everything the records need still stands (exit() runs
// destructors before any exit handler of ours would).
bool saysTheDisplayWentAway(const QString &message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke"));
}

void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (earlierHandler)
        earlierHandler(type, context, message);
    if (windowToEnd && saysTheDisplayWentAway(message) && QCoreApplication::instance() &&
        QThread::currentThread() == QCoreApplication::instance()->thread())
        std::exchange(windowToEnd, nullptr)->exitUnasked();
}
} // namespace

UnaskedExits::UnaskedExits(Man_Form &window) {
    connect(&m_signals, &StopSignals::stopAsked, &window, &Man_Form::exitUnasked);
    windowToEnd = &window;
    earlierHandler = qInstallMessageHandler(watchMessages);
}

UnaskedExits::~UnaskedExits() {
    qInstallMessageHandler(earlierHandler);
    windowToEnd = nullptr;
}
