// SPDX-License-Identifier: GPL-3.0-or-later
#include "global_options.h"

#include "line_choice.h"

#include <QCoreApplication>

namespace {
// The speeds of the Comm menu's BaudRate list.
bool isMenuSpeed(int rate) {
    // Asks the shared menu list instead of keeping its own, but the help and error texts below
    // spell the speeds out and must be changed along with it.
    for (int index = 0; index < LineChoice::BaudItems; ++index)
        if (LineChoice::baudRate(index) == rate)
            return true;
    return false;
}

// A whole number in decimal digits; -1 for anything else.
int wholeNumber(const QString &text) {
    // toInt takes a leading sign, so "+2" has to be refused separately. Empty text and numbers too
    // large for an int clear `ok` and give -1.
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && !text.startsWith(u'+') && !text.startsWith(u'-') ? number : -1;
}
} // namespace

// The first name in each rule is the one parseGlobalOptions asks for, as with "h" for --help.
// Rules with an empty second member are plain switches without a value.
QList<OptionRule> globalOptionRules() {
    return {
        {{QStringLiteral("port")},
         QStringLiteral("DEVICE"),
         QStringLiteral("Open DEVICE (/dev/ttyUSB0, /dev/serial/by-id/...).")},
        {{QStringLiteral("com")},
         QStringLiteral("N"),
         QStringLiteral("Open the device the settings store gives Com N (1 to 4).")},
        {{QStringLiteral("baud")},
         QStringLiteral("RATE"),
         QStringLiteral("Line speed: 9600, 4800, 2400, 1200, 600, 300 or 150.")},
        {{QStringLiteral("trace")},
         QStringLiteral("FILE"),
         QStringLiteral("Record every byte on the serial line into FILE (a wire trace).")},
        {{QStringLiteral("json")}, {}, QStringLiteral("Print one JSON document per command.")},
        {{QStringLiteral("quiet")},
         {},
         QStringLiteral("Print no progress or status words; errors only.")},
        {{QStringLiteral("keep-going")},
         {},
         QStringLiteral("Run every command of a chain, whatever each ends with; exit with "
                        "the worst status.")},
        {{QStringLiteral("h"), QStringLiteral("help")},
         {},
         QStringLiteral("Show this help and exit.")},
        {{QStringLiteral("version")}, {}, QStringLiteral("Show the version and exit.")},
    };
}

GlobalOptions parseGlobalOptions(const QStringList &arguments) {
    GlobalOptions options;
    // Stops at the first word that is no option, so in "--json rf get -o x" the -o is left to the
    // command. The remainder becomes commandWords.
    const ParsedOptions parsed = parseOptions(arguments, globalOptionRules(), StopAt::FirstWord);
    options.error = parsed.error;
    options.commandWords = parsed.positional;
    // After a parse error the other members keep their defaults, while commandWords is already
    // filled.
    if (!options.error.isEmpty())
        return options;
    options.json = parsed.isSet(QStringLiteral("json"));
    options.quiet = parsed.isSet(QStringLiteral("quiet"));
    options.keepGoing = parsed.isSet(QStringLiteral("keep-going"));
    options.help = parsed.isSet(QStringLiteral("h"));
    options.version = parsed.isSet(QStringLiteral("version"));
    options.portDevice = parsed.value(QStringLiteral("port"));
    // From here on an error does not end the function, and a later one replaces an earlier one: a
    // wrong --com together with --port reports the conflict. Callers must look at `error` before
    // they use the values, which may be out of range.
    if (parsed.isSet(QStringLiteral("port")) && options.portDevice.isEmpty())
        options.error = QStringLiteral("--port needs a device, such as /dev/ttyUSB0");
    options.traceFile = parsed.value(QStringLiteral("trace"));
    if (parsed.isSet(QStringLiteral("trace")) && options.traceFile.isEmpty())
        options.error = QStringLiteral("--trace needs a file to record into");
    if (parsed.isSet(QStringLiteral("com"))) {
        // Text that is no number arrives as -1 and fails the same range test as 0 or 5. The
        // message spells out the slots and has to keep step with PortItems.
        options.comSlot = wholeNumber(parsed.value(QStringLiteral("com")));
        if (options.comSlot < 1 || options.comSlot > LineChoice::PortItems)
            options.error = QStringLiteral("--com takes 1, 2, 3 or 4");
    }
    if (parsed.isSet(QStringLiteral("port")) && parsed.isSet(QStringLiteral("com")))
        options.error = QStringLiteral("--port and --com cannot be given together");
    if (parsed.isSet(QStringLiteral("baud"))) {
        // A well-formed number is not enough: 19200 is refused because it is not among the listed
        // speeds.
        options.baudRate = wholeNumber(parsed.value(QStringLiteral("baud")));
        if (!isMenuSpeed(options.baudRate))
            options.error = QStringLiteral("--baud takes 9600, 4800, 2400, 1200, 600, 300 or 150");
    }
    return options;
}
