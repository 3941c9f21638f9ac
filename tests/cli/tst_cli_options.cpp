// SPDX-License-Identifier: GPL-3.0-or-later
// qxlink-cli's command lines: what each good one asks for, and that each bad
// one is refused before anything runs.
#include "invocation.h"
#include "meter_steps.h"

#include <QProcess>
#include <QTest>

namespace {
// Splits a line on blanks and keeps a double-quoted part together, so `--only "Peak Alarm=0060"`
// gives two words, the second with its blank inside. No shell takes part. An empty line gives an
// empty list.
QStringList words(const char *line) {
    return QProcess::splitCommand(QString::fromUtf8(line));
}

// Parses against the program's own command table, so a change to a command or its options shows up
// in the rows below. Whatever goes wrong is read from the result's error text.
Invocation parsed(const char *line) {
    return parseInvocation(words(line), cliCommands());
}
} // namespace

// Qt Test runs each slot once, or once for each row when a slot of the same name ending in _data
// supplies rows. The tests look only at parse results and at the texts made from them, so no meter
// or port is needed.
class TestCliOptions : public QObject {
    Q_OBJECT
private slots:
    // The values of a row must follow the columns in number, order and type, because Qt Test
    // checks them only when the row is built. Rows with no option to look at name "o" with an
    // empty list, which also checks that nothing was stored under it.
    void goodLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("commands"); // the commands it runs, in order
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("com");
        QTest::addColumn<int>("baud");
        QTest::addColumn<bool>("json");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<QStringList>("positional"); // of the last command
        QTest::addColumn<QString>("option");         // an option of the last command
        QTest::addColumn<QStringList>("values");     // and its values

        // Stands for no --port. A null and an empty QString compare equal, so either passes. In
        // the com and baud columns 0 plays the same part.
        const QString none;
        QTest::newRow("one command")
            << "settings get" << QStringList{"settings get"} << none << 0 << 0 << false << false
            << QStringList{} << "o" << QStringList{};
        // Options ahead of the command land in the invocation's global part, while -o after it
        // belongs to `settings get` alone.
        QTest::newRow("globals, output file")
            << "--json --quiet --port /dev/ttyUSB0 --baud 1200 settings get -o a.740"
            << QStringList{"settings get"} << "/dev/ttyUSB0" << 0 << 1200 << true << true
            << QStringList{} << "o" << QStringList{"a.740"};
        // -o and --output are one option: the value is stored under "o" whichever spelling was
        // typed.
        QTest::newRow("long option with =")
            << "--com 3 settings get --output=b.740" << QStringList{"settings get"} << none << 3
            << 0 << false << false << QStringList{} << "o" << QStringList{"b.740"};
        // The value is whatever follows the letter, so -ox.csv gives x.csv.
        QTest::newRow("short option joined")
            << "records export -ox.csv" << QStringList{"records export"} << none << 0 << 0 << false
            << false << QStringList{} << "o" << QStringList{"x.csv"};
        // Options may stand on both sides of the file. The two values are gathered in the order
        // typed, and std.740 is left as the one positional word.
        QTest::newRow("option before the file")
            << "settings diff --ignore \"Instrument ID\" std.740 --ignore UserID"
            << QStringList{"settings diff"} << none << 0 << 0 << false << false
            << QStringList{"std.740"} << "ignore" << QStringList{"Instrument ID", "UserID"};
        // --only collects a value each time it is given, unlike -o, which is refused the second
        // time.
        QTest::newRow("repeated --only")
            << "settings put --only \"Peak Alarm=0060\" --only Speaker=off"
            << QStringList{"settings put"} << none << 0 << 0 << false << false << QStringList{}
            << "only" << QStringList{"Peak Alarm=0060", "Speaker=off"};
        // Nothing after the equals sign is still a value. The parser keeps the word whole, field
        // name and sign included.
        QTest::newRow("an ID of blanks")
            << "settings put --only UserID=" << QStringList{"settings put"} << none << 0 << 0
            << false << false << QStringList{} << "only" << QStringList{"UserID="};
        // After a bare -- a leading dash no longer marks an option. The -- itself is dropped, so
        // the file name is the only positional word.
        QTest::newRow("a file named like an option after --")
            << "rf put -- -odd.RFT" << QStringList{"rf put"} << none << 0 << 0 << false << false
            << QStringList{"-odd.RFT"} << "o" << QStringList{};
        QTest::newRow("clock to a given time")
            << "clock set --to \"2027-09-24 14:05:09\"" << QStringList{"clock set"} << none << 0
            << 0 << false << false << QStringList{} << "to" << QStringList{"2027-09-24 14:05:09"};
        // A + word ends one command and starts the next, while the globals are given once for the
        // whole line. A switch that was given is stored as one empty string, which tells it from
        // an absent one, whose list is empty.
        QTest::newRow("several commands")
            << "--com 1 settings get + clock set + memory clear --yes"
            << QStringList{"settings get", "clock set", "memory clear"} << none << 1 << 0 << false
            << false << QStringList{} << "yes" << QStringList{""};
        QTest::newRow("find on devices")
            << "find /dev/ttyUSB0 /dev/ttyACM0" << QStringList{"find"} << none << 0 << 0 << false
            << false << QStringList{"/dev/ttyUSB0", "/dev/ttyACM0"} << "o" << QStringList{};
        QTest::newRow("slowest speed")
            << "--baud 150 memory status" << QStringList{"memory status"} << none << 0 << 150
            << false << false << QStringList{} << "o" << QStringList{};
    }
    void goodLines() {
        QFETCH(QString, line);
        QFETCH(QStringList, commands);
        // The bytes made by toUtf8() live until the end of this statement, long enough for the
        // call that reads them.
        const Invocation invocation = parsed(line.toUtf8().constData());
        // Checked before the rest so that a line refused by mistake fails with the parser's own
        // message.
        QVERIFY2(invocation.error.isEmpty(), qPrintable(invocation.error));
        QVERIFY(invocation.helpText.isEmpty());
        QStringList names;
        for (const CommandCall &call : invocation.calls)
            names.append(call.command->name());
        // Also guards constLast() below, which must not be called on an empty list: each row names
        // at least one command, so equal lists mean there is a last call.
        QCOMPARE(names, commands);
        // QTEST compares with the named column of the current row, so the name must match one
        // added in goodLines_data.
        QTEST(invocation.global.portDevice, "port");
        QTEST(invocation.global.comSlot, "com");
        QTEST(invocation.global.baudRate, "baud");
        QTEST(invocation.global.json, "json");
        QTEST(invocation.global.quiet, "quiet");
        const ParsedOptions &last = invocation.calls.constLast().options;
        QTEST(last.positional, "positional");
        QFETCH(QString, option);
        // value() gives an empty list for an option that was not stored, which is what the rows
        // with an empty list expect.
        QTEST(last.values.value(option), "values");
    }

    void traceFile() {
        QCOMPARE(parsed("--trace t.txt --port /dev/pts/2 settings get").global.traceFile,
                 QStringLiteral("t.txt"));
        // Without --trace the name stays empty.
        QCOMPARE(parsed("--port /dev/pts/2 settings get").global.traceFile, QString());
        QVERIFY(generalHelp(cliCommands()).contains(QStringLiteral("--trace FILE")));
    }

    // Each row pins only a part of the message, so the rest of its wording can change freely.
    // Where two rows share a rule, one may pin more of the text than the other.
    void badLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error"); // part of the message
        QTest::newRow("nothing") << ""
                                 << "no command given";
        // Globals alone are not a command, so this fails as the empty line does.
        QTest::newRow("only globals") << "--json --quiet"
                                      << "no command given";
        QTest::newRow("unknown command") << "frobnicate"
                                         << "unknown command 'frobnicate'";
        QTest::newRow("group without command") << "settings"
                                               << "'settings' needs one of";
        QTest::newRow("unknown subcommand") << "settings fetch"
                                            << "unknown command";
        QTest::newRow("extra argument") << "settings get now"
                                        << "unexpected argument 'now'";
        // -o is the last word, so no value is left for it. The message calls the value FILE.740,
        // the name this command's help uses.
        QTest::newRow("missing value") << "settings get -o"
                                       << "-o needs FILE.740";
        QTest::newRow("unknown option") << "settings get -x"
                                        << "unknown option '-x'";
        // --yes is known to `memory clear`, but options are looked up for the command they follow.
        QTest::newRow("another command's option") << "memory status --yes"
                                                  << "unknown option '--yes'";
        QTest::newRow("option twice") << "settings get -o a.740 -o b.740"
                                      << "-o given twice";
        // A switch is refused with any =value, even one that seems to mean yes.
        QTest::newRow("switch with a value") << "--quiet=1 settings get"
                                             << "--quiet takes no value";
        // A single dash does not open a long option, and the message quotes the whole word as
        // typed.
        QTest::newRow("one dash long option") << "-json settings get"
                                              << "unknown option '-json'";
        // 5 is the first number past the upper end.
        QTest::newRow("com out of range") << "--com 5 settings get"
                                          << "--com takes 1, 2, 3 or 4";
        QTest::newRow("com not a number") << "--com two settings get"
                                          << "--com takes";
        // The sign alone makes this fail, since 1 is a slot that goodLines accepts.
        QTest::newRow("com signed") << "--com +1 settings get"
                                    << "--com takes";
        // 1000 lies between 150 and 1200, which are both accepted above, so the speed is held
        // against a list and not a range.
        QTest::newRow("speed not on the menu") << "--baud 1000 settings get"
                                               << "--baud takes";
        QTest::newRow("port and com") << "--port /dev/ttyS0 --com 1 settings get"
                                      << "cannot be given together";
        // An option given with an empty value is an error of its own and is not treated as if it
        // were absent.
        QTest::newRow("empty port") << "--port= settings get"
                                    << "--port needs a device";
        QTest::newRow("empty trace") << "--trace= settings get"
                                     << "--trace needs a file";
        // This row and the next expect the same message: `settings put` needs exactly one of a
        // file and --only fields.
        QTest::newRow("put without anything") << "settings put"
                                              << "give either FILE.740 or --only";
        QTest::newRow("put file and fields") << "settings put a.740 --only Speaker=On"
                                             << "give either FILE.740 or --only";
        QTest::newRow("put unknown field") << "settings put --only Colour=red"
                                           << "no setting is called 'Colour'";
        QTest::newRow("put without =") << "settings put --only PeakAlarm"
                                       << "FIELD=VALUE";
        // The value must have the full width: 60 is refused where goodLines takes 0060.
        QTest::newRow("put short alarm") << "settings put --only \"Peak Alarm=60\""
                                         << "Peak Alarm takes a value as its dialog shows it";
        // The minutes have one digit where mm:ss has two. The field is typed as LogInterval, but
        // the message uses its caption.
        QTest::newRow("put interval shape") << "settings put --only LogInterval=1:30"
                                            << "Auto Log Interval (mm:ss) takes a value";
        QTest::newRow("put option caption") << "settings put --only Speaker=loud"
                                            << "Speaker is \"Off\" or \"On\"";
        QTest::newRow("put a setting no dialog changes") << "settings put --only RFIndex=3"
                                                         << "is not changed by any dialog";
        // Four characters, as many as in the accepted 0060, so it is the letter that fails and not
        // the length.
        QTest::newRow("put letters for digits") << "settings put --only \"Peak Alarm=00a0\""
                                                << "takes a value";
        QTest::newRow("put long ID") << "settings put --only \"Instrument ID=ABCDEFGHI\""
                                     << "Instrument ID takes a value";
        QTest::newRow("put ID punctuation") << "settings put --only UserID=a-b"
                                            << "User ID takes a value";
        QTest::newRow("diff without file") << "settings diff"
                                           << "missing FILE.740";
        QTest::newRow("diff ignoring nothing known") << "settings diff a.740 --ignore Colour"
                                                     << "no setting is called 'Colour'";
        QTest::newRow("clock to a day only") << "clock set --to 2027-09-24"
                                             << "--to takes";
        // The shape is right but February 2027 has 28 days, so the date itself has to be checked.
        QTest::newRow("clock to no such day") << "clock set --to \"2027-02-30 10:00:00\""
                                              << "--to takes";
        // The first second after 2099. The next row is the last second before 2000, so the two pin
        // both ends of the range.
        QTest::newRow("clock past the meter's century") << "clock set --to \"2100-01-01 00:00:00\""
                                                        << "give a year from 2000 to 2099";
        QTest::newRow("clock before it") << "clock set --to \"1999-12-31 23:59:59\""
                                         << "give a year from 2000 to 2099";
        // The field is well formed. What fails is --force without a file for it to act on.
        QTest::newRow("force without a file") << "settings put --force --only PeakAlarm=0050"
                                              << "--force goes with FILE.740";
        QTest::newRow("clear without --yes") << "memory clear"
                                             << "give --yes";
        QTest::newRow("rf put without file") << "rf put"
                                             << "missing FILE.RFT";
        // The + opens a second command even when no word follows, and that command is empty.
        QTest::newRow("empty command after +") << "settings get +"
                                               << "no command given";
        // One bad command refuses the whole line, although `settings get` ahead of it is good.
        QTest::newRow("bad command after good") << "settings get + memory clear"
                                                << "give --yes";
    }
    void badLines() {
        QFETCH(QString, line);
        QFETCH(QString, error);
        const Invocation invocation = parsed(line.toUtf8().constData());
        QVERIFY2(invocation.error.contains(error), qPrintable(invocation.error));
        QVERIFY(invocation.calls.isEmpty() || !invocation.error.isEmpty());
    }

    // --help anywhere answers without running anything.
    void help() {
        const Invocation general = parsed("--help");
        // A line without a command is otherwise an error, so --help has to be answered before that
        // check.
        QVERIFY(general.error.isEmpty());
        // The two blanks ahead of the name tie the match to an indented list entry, not to a
        // mention in running text.
        for (const CliCommand &command : cliCommands())
            QVERIFY2(general.helpText.contains(QStringLiteral("  ") + command.name()),
                     qPrintable(command.name()));
        QVERIFY(general.helpText.contains(QStringLiteral("--port DEVICE")));

        // --help counts even after a complete command with its own option, and narrows the answer
        // to that command.
        const Invocation one = parsed("--json settings get -o x.740 --help");
        QVERIFY(one.error.isEmpty());
        // The line end in the expected text pins the whole usage line, with nothing after the last
        // option.
        QVERIFY(one.helpText.startsWith(
            QStringLiteral("Usage: qxlink-cli [global options] settings get [-o FILE.740]\n")));
        QVERIFY(one.helpText.contains(QStringLiteral("-o, --output FILE.740")));

        const Invocation group = parsed("rf --help");
        QVERIFY(group.helpText.contains(QStringLiteral("rf get")));
        QVERIFY(group.helpText.contains(QStringLiteral("rf put")));
        // Without this the general help, which lists the rf commands too, would also pass.
        QVERIFY(!group.helpText.contains(QStringLiteral("settings get")));
    }
    // "help" with a topic answers as --help does, and runs nothing.
    void helpCommand_data() {
        // Each row fills either sameAs or error and leaves the other empty. helpCommand takes its
        // path from which one is filled.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("sameAs"); // a line whose help it prints, or empty
        QTest::addColumn<QString>("error");  // part of a usage error, or empty
        QTest::newRow("general") << "help"
                                 << "--help" << QString();
        QTest::newRow("after globals") << "--port /dev/ttyUSB0 help"
                                       << "--help" << QString();
        QTest::newRow("a command") << "help settings put"
                                   << "settings put --help" << QString();
        QTest::newRow("a group") << "help rf"
                                 << "rf --help" << QString();
        QTest::newRow("unknown") << "help frobnicate" << QString() << "no command is called";
        // `settings get` alone is a topic, but the extra word is not dropped: all the words
        // together make the name that is looked up.
        QTest::newRow("a command and more")
            << "help settings get now" << QString() << "no command is called 'settings get now'";
        QTest::newRow("a group's unknown command")
            << "help settings fetch" << QString() << "no command is called";
    }
    void helpCommand() {
        QFETCH(QString, line);
        QFETCH(QString, sameAs);
        QFETCH(QString, error);
        const Invocation asked = parsed(line.toUtf8().constData());
        QVERIFY(asked.calls.isEmpty());
        if (!error.isEmpty()) {
            QVERIFY2(asked.error.contains(error), qPrintable(asked.error));
            QVERIFY(asked.helpText.isEmpty());
            // A row with an error has no line to compare with, and an empty sameAs would itself
            // parse to an error.
            return;
        }
        QVERIFY2(asked.error.isEmpty(), qPrintable(asked.error));
        // Needed before the comparison, as two empty texts would be equal.
        QVERIFY(!asked.helpText.isEmpty());
        QCOMPARE(asked.helpText, parsed(sameAs.toUtf8().constData()).helpText);
    }

    // The general help's usage lines name every global option, its command
    // list names help, and every exit status a run can end with is told.
    void synopsisNamesEverything() {
        const QString help = generalHelp(cliCommands());
        // Takes the text ahead of the line that starts with "Does ". Whoever rewords that line
        // must change this marker too, because left() gives the whole text when the marker is not
        // found.
        const QString usage = help.left(help.indexOf(QStringLiteral("\nDoes ")));
        for (const OptionRule &rule : globalOptionRules()) {
            // The last name of a rule is its long one, printed with two dashes.
            const QString name = rule.names.constLast();
            if (name == u"help" || name == u"version")
                continue;
            // An option either opens its own bracket, as in "[--port", or follows a bar as the
            // alternative to another.
            QVERIFY2(usage.contains(QStringLiteral("[--") + name) ||
                         usage.contains(QStringLiteral("| --") + name),
                     qPrintable(name));
        }
        QVERIFY(usage.contains(QStringLiteral("qxlink-cli help [COMMAND]")));
        QVERIFY(help.contains(QStringLiteral("\n  help [COMMAND] ")));
        const QString statuses = help.mid(help.indexOf(QStringLiteral("Exit status:")));
        // The line end, the two blanks and the blank after the number keep a short status from
        // matching a longer one: 1 is sought as "\n  1 ", which a line for 130 does not hold.
        for (int status : {0, 1, 2, 3, 4, 129, 130, 143})
            QVERIFY2(statuses.contains(QStringLiteral("\n  %1 ").arg(status)),
                     qPrintable(QString::number(status)));
        const Invocation helpOfHelp = parsed("help help");
        QVERIFY(helpOfHelp.helpText.startsWith(
            QStringLiteral("Usage: qxlink-cli [global options] help [COMMAND]\n")));
    }

    void keepGoing() {
        QVERIFY(parsed("--keep-going settings get + clock get").global.keepGoing);
        QVERIFY(!parsed("settings get + clock get").global.keepGoing);
        // --keep-going is a global option, so after a command's name it is looked up among that
        // command's options and refused.
        QVERIFY(parsed("settings get --keep-going")
                    .error.contains(QStringLiteral("unknown option '--keep-going'")));
    }

    // A failure shows the meter's reply as it came when it is no word the
    // meter or the exchange uses: the rest of another reply, a line end.
    void failureWordsShowAnUnreadableReply_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("words");
        const QString failed = QStringLiteral("Memory NOT Reset!");
        QTest::newRow("refusal") << QByteArray("NOPE") << failed;
        QTest::newRow("result word") << QByteArray("Wait exceeded") << failed;
        // Bytes other than letters come out as a percent sign and two hex digits: \r is %0D, \n is
        // %0A and ? is %3F, while the O stays as it is.
        QTest::newRow("a reply run into it")
            << QByteArray("\r\n?O")
            << failed + QStringLiteral(" The 740QX answered \"%0D%0A%3FO\".");
        QTest::newRow("letters") << QByteArray("OKA!")
                                 << failed + QStringLiteral(" The 740QX answered \"OKA%21\".");
    }
    void failureWordsShowAnUnreadableReply() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, words);
        // Only the failure text and the answer are set, as these are what the expected words are
        // made of. The comparison is of the whole text, so an extra sentence after a known word
        // fails too.
        ProcedureResult result;
        result.words = QStringLiteral("Memory NOT Reset!");
        result.answer = answer;
        QCOMPARE(failureWords(result), words);
    }
};

QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_cli_options.moc"
