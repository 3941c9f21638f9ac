// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's tests: editing in the dialog, and its ".RFT" files.
#include <QApplication>

int runEditingTests(int argc, char **argv);
int runFileTests(int argc, char **argv);

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    int failures = runEditingTests(argc, argv);
    failures += runFileTests(argc, argv);
    return failures;
}
