// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <memory>

struct Invocation;

// The application object of a run: QCoreApplication, as a command line needs
// no display. Only a run that makes a PDF report gets a QApplication, on the
// offscreen platform whatever QT_QPA_PLATFORM says: the report's chart is a
// graphics widget, and a cron job or a udev rule has no display to give it.
std::unique_ptr<QCoreApplication> cliApplication(int &argc, char **argv,
                                                 const Invocation &invocation);
