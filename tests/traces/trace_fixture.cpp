// SPDX-License-Identifier: GPL-3.0-or-later
// One trace fixture: the program, driven through the steps of NAME.expect
// against qx740-sim replaying NAME.trace, must show what NAME.expect says, and
// the replay must have gone as traced (every command, in order, none left).
//
//   trace_fixture NAME.trace [--print]
//   trace_fixture NAME.trace --capture [SIMULATOR OPTION...]
//
// --print writes what each step showed, in the ".expect" form, to standard
// output. --capture records NAME.trace anew: the same steps against a live
// simulator started with the options given, the program recording the trace;
// it prints what each step showed, to be checked by hand.
#include "fixture_script.h"
#include "program_driver.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

namespace {

// The first step may ask for the trace's own timing instead of the line's pace.
const QString AsTraced = QStringLiteral("replay as traced");

QTextStream &err() {
    static QTextStream stream(stderr);
    return stream;
}

bool readScript(const QString &path, QList<FixtureStep> &steps) {
    QFile file(path);
    QString error;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err() << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    if (!parseFixtureScript(QString::fromUtf8(file.readAll()), steps, error)) {
        err() << path << ": " << error << Qt::endl;
        return false;
    }
    return true;
}

void print(const FixtureStep &step, const ProgramDriver::Shown &shown) {
    QTextStream out(stdout);
    out << step.action << '\n';
    for (auto it = shown.begin(); it != shown.end(); ++it)
        out << "  " << it.key() << ": " << it.value() << '\n';
}

// Each expectation of `step` against what it showed; false on any difference.
bool compare(const QString &expectPath, const FixtureStep &step,
             const ProgramDriver::Shown &shown) {
    bool same = true;
    for (const Expectation &expected : step.expected) {
        const auto found = shown.constFind(expected.key);
        if (found == shown.cend()) {
            err() << expectPath << ':' << expected.lineNumber << ": \"" << step.action
                  << "\" shows no \"" << expected.key << "\"" << Qt::endl;
            same = false;
        } else if (*found != expected.value) {
            err() << expectPath << ':' << expected.lineNumber << ": " << expected.key << " after \""
                  << step.action << "\" is \"" << *found << "\", expected \"" << expected.value
                  << "\"" << Qt::endl;
            same = false;
        }
    }
    return same;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || !args.first().endsWith(QStringLiteral(".trace"))) {
        err() << "usage: trace_fixture NAME.trace [--print | --capture [SIMULATOR OPTION...]]"
              << Qt::endl;
        return 2;
    }
    const QString tracePath = args.first();
    const QString expectPath = tracePath.chopped(6) + QStringLiteral(".expect");
    const bool capture = args.value(1) == u"--capture";
    const bool printShown = capture || args.value(1) == u"--print";
    QList<FixtureStep> steps;
    if (!readScript(expectPath, steps))
        return 1;
    const bool asTraced = !steps.isEmpty() && steps.first().action == AsTraced;
    if (asTraced)
        steps.removeFirst();

    ProgramDriver program;
    QStringList simOptions = args.mid(2);
    if (!capture) {
        simOptions = {QStringLiteral("--replay"), tracePath};
        if (!asTraced)
            simOptions << QStringLiteral("--replay-fast");
    }
    if (!program.start(simOptions, capture ? tracePath : QString())) {
        err() << "qx740-sim did not start with " << simOptions.join(u' ') << Qt::endl;
        return 1;
    }
    bool passed = true;
    for (const FixtureStep &step : steps) {
        ProgramDriver::Shown shown;
        if (!program.run(step.action, shown)) {
            err() << expectPath << ':' << step.lineNumber << ": unknown step \"" << step.action
                  << "\"; the steps are: " << ProgramDriver::knownSteps().join(", ") << Qt::endl;
            return 1;
        }
        if (printShown)
            print(step, shown);
        if (!capture)
            passed = compare(expectPath, step, shown) && passed;
    }
    if (const int status = program.finish(); !capture && status != 0) {
        err() << tracePath << ": the replay did not go as traced (qx740-sim exit status " << status
              << ")" << Qt::endl;
        passed = false;
    }
    return passed ? 0 : 1;
}
