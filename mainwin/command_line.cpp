// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "legal_notice.h"
#include "qxlink_version.h"

#include <QCommandLineParser>

namespace {
// Turns the argument list into one CommandLine value that tells the caller to run, print or fail;
// nothing here prints or ends the process. parseCommandLine() declares the options, parses, and
// then tests in a fixed order: parse errors, stray arguments, help, version, empty values. The
// first test that applies decides the result, so a later one may rely on the earlier ones having
// passed.
QString versionText() {
    return CommandLine::tr("qxlink %1.%2.%3\n%4\n%5.\n"
                           "This is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(QXLINK_VERSION_MAJOR)
        .arg(QXLINK_VERSION_MINOR)
        .arg(QXLINK_VERSION_PATCH)
        .arg(copyrightNotice(), licenceNotice());
}

// Qt names the program by the path it was started from; the help names it as
// it is installed.
QString helpText(const QCommandLineParser &parser) {
    // The parser's help starts with its own usage line. Taking the text from field 1 onwards drops
    // that line, and the one written here takes its place.
    return CommandLine::tr("Usage: qxlink [options]\n") + parser.helpText().section(u'\n', 1);
}

CommandLine failure(const QString &message) {
    return {CommandLine::Outcome::Fail,
            CommandLine::tr("qxlink: %1\nTry 'qxlink --help' for more information.\n").arg(message),
            {},
            {}};
}
} // namespace

CommandLine parseCommandLine(const QStringList &arguments) {
    QCommandLineParser parser;
    // With this mode -port means the same as --port; Qt's default would read it as the short
    // options p, o, r and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        CommandLine::tr("Links a 740QX photo-ionisation gas meter on a serial port: its settings,\n"
                        "response factors, data log, live readings, clock and memory."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     CommandLine::tr("Show the version and licence and exit."));
    const QCommandLineOption port(
        QStringLiteral("port"),
        CommandLine::tr("Open DEVICE, whichever Com port the Comm menu has checked, for this run "
                        "only; the devices kept in the settings store stay as they are."),
        CommandLine::tr("DEVICE"));
    const QCommandLineOption trace(
        QStringLiteral("trace"),
        CommandLine::tr("Record every byte on the serial line into FILE (a wire trace) from the "
                        "start; Comm > Record Wire Trace stops it."),
        CommandLine::tr("FILE"));
    parser.addOptions({help, version, port, trace});

    // parse() only reports an error, where process() would print it and end the program by itself.
    if (!parser.parse(arguments))
        return failure(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return failure(CommandLine::tr("unexpected argument '%1'")
                           .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help))
        return {CommandLine::Outcome::Print, helpText(parser), {}, {}};
    if (parser.isSet(version))
        return {CommandLine::Outcome::Print, versionText(), {}, {}};
    // "--port=" parses without an error and gives an empty value. Passed on, it would look the
    // same as no --port at all.
    if (parser.isSet(port) && parser.value(port).isEmpty())
        return failure(CommandLine::tr("--port needs a device, such as /dev/ttyUSB0"));
    if (parser.isSet(trace) && parser.value(trace).isEmpty())
        return failure(CommandLine::tr("--trace needs a file to record into"));
    // An option that was not given leaves its field empty; one given twice counts with its last
    // value.
    return {CommandLine::Outcome::Run, {}, parser.value(port), parser.value(trace)};
}
