// SPDX-License-Identifier: GPL-3.0-or-later
#include "outside_block_check.h"

#include "rf_table_codec.h"
#include "setup_fields.h"
#include "validate_setup.h"
#include "wire_forms.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace {
// A text marked for translation with QT_TRANSLATE_NOOP in this file's context.
QString translated(const char *text) {
    return QCoreApplication::translate("OutsideBlockCheck", text);
}

// Empty text passes, because there is no character to refuse. The view made from a string literal
// stops before its closing zero, so a zero byte in a field is refused.
bool onlyOf(QByteArrayView text, QByteArrayView allowed) {
    return std::all_of(text.begin(), text.end(), [allowed](char c) { return allowed.contains(c); });
}

// What each text's dialog takes: digits, with the time or decimal mark its
// mask shows, or an identifier's capitals and digits; blanks stand for
// unfilled places.
QByteArrayView allowedCharacters(SetupText which) {
    // The default case takes the plain number settings: both alarms, the recorder range and the
    // two gas values. A new SetupText with a mark in its mask needs its own case, or its mark is
    // reported as a wrong character.
    switch (which) {
    case SetupText::InstID:
    case SetupText::UserID:
        return "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
    case SetupText::Dilution:
        return "0123456789. ";
    case SetupText::Average:
    case SetupText::LogInterval:
    case SetupText::TWAInterval:
        return "0123456789: ";
    default:
        return "0123456789 ";
    }
}

// The on/off switches of the dialogs, and the factor index, which points into the table.
struct ByteField {
    // Must equal the key that shownSettings() gives the same setting, since the problem line takes
    // its name and wire form from there.
    const char *key;
    quint8 SetupRecord::*field;
    // The largest valid value. 1 also marks a switch and picks the "neither on nor off" wording;
    // with 20 table entries RFIndex may go up to 19.
    int highest;
};
const ByteField ByteFields[] = {
    {"MaxHold", &SetupRecord::MaxHold, 1},
    {"AutoLog", &SetupRecord::AutoLog, 1},
    {"TWA", &SetupRecord::TWA, 1},
    {"LampEV", &SetupRecord::LampEV, 1},
    {"Speaker", &SetupRecord::Speaker, 1},
    {"BackLight", &SetupRecord::BackLight, 1},
    {"EditMode", &SetupRecord::EditMode, 1},
    {"PPMMode", &SetupRecord::PPMMode, 1},
    {"DLFormat", &SetupRecord::DLFormat, 1},
    {"European", &SetupRecord::European, 1},
    {"RFIndex", &SetupRecord::RFIndex, RFEntryCount - 1},
    {"DilutionControl", &SetupRecord::DilutionControl, 1},
};

// Bytes outside printable ASCII appear as two hex digits, so byte 7 shows as \x07. The cast to
// quint8 keeps bytes above 127 from turning into negative numbers where char is signed.
QString quoted(QByteArrayView text) {
    QString shown;
    for (char c : text)
        shown += c >= ' ' && c < 127 ? QString(QChar::fromLatin1(c))
                                     : QStringLiteral("\\x%1").arg(quint8(c), 2, 16, QChar(u'0'));
    return u'"' + shown + u'"';
}
} // namespace

QStringList settingsProblems(const SetupRecord &setup, ShownPart part) {
    QHash<QString, ShownSetting> shown;
    for (const ShownSetting &setting : shownSettings(setup, part))
        shown.insert(setting.key, setting);
    QStringList problems;
    // Looks the setting up by key to name it as the dialogs do. An unknown key would yield a
    // default-made entry instead of an error, so the keys on both sides have to stay in step.
    const auto say = [&](const char *key, const char *what) {
        const ShownSetting &setting = shown[QString::fromLatin1(key)];
        problems
            << QStringLiteral("%1: %2 (%3)").arg(setting.name, translated(what), setting.wireForm);
    };
    for (int i = 0; i < SetupTextCount; ++i) {
        const SetupText which = SetupText(i);
        const SetupTextField &field = setupTextField(which);
        const QByteArray text = field.text(setup);
        // The order matters: range and wire form are judged only once the characters fit, and each
        // text yields at most one line. The last test compares bytes: an Average of "1:30" reads
        // as 60 x 1 + 30 = 90, so its wire field must hold the form of 90. Identifiers have a null
        // `wire` and skip that test.
        if (!onlyOf(text, allowedCharacters(which)))
            say(field.name, QT_TRANSLATE_NOOP("OutsideBlockCheck",
                                              "holds characters its dialog does not take"));
        else if (settingOutOfRange(setup, which))
            say(field.name, QT_TRANSLATE_NOOP("OutsideBlockCheck", "out of its range"));
        else if (field.wire && (setup.*field.wire).text() != wireForm(text, field.format))
            say(field.name,
                QT_TRANSLATE_NOOP("OutsideBlockCheck", "its text and its value disagree"));
    }
    for (const ByteField &byte : ByteFields) {
        // A settings block has no DilutionControl byte, so the switch is judged only when the
        // whole record is.
        const bool checked =
            part == ShownPart::Record || byte.field != &SetupRecord::DilutionControl;
        // The fields are unsigned, so an upper limit is enough; for a switch, 2 to 255 are
        // reported.
        if (checked && setup.*byte.field > byte.highest)
            say(byte.key, byte.highest == 1
                              ? QT_TRANSLATE_NOOP("OutsideBlockCheck", "neither on nor off")
                              : QT_TRANSLATE_NOOP("OutsideBlockCheck", "past the table's end"));
    }
    return problems;
}

// Name and factor are checked separately, so one entry can give two lines.
QStringList rfTableProblems(const RFTableArray &table) {
    QStringList problems;
    for (int i = 0; i < RFEntryCount; ++i) {
        const RFEntry &entry = table[i];
        const QByteArray name = entry.Name.text(), value = entry.Value.text();
        // Entries are numbered from 1 for the user. The three texts go into one arg() call, which
        // fills their places in a single pass, so a name that itself contains "%4" is shown
        // unchanged.
        const auto say = [&](const char *what) {
            problems << QCoreApplication::translate("OutsideBlockCheck",
                                                    "entry %1 %2, factor %3: %4")
                            .arg(i + 1)
                            .arg(quoted(name.trimmed()), quoted(value), translated(what));
        };
        // The name is padded to its 12 places with blanks, which count as printable; trimming them
        // lets the first entry be compared with "DEFAULT".
        const bool printable =
            std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c < 127; });
        if (!printable)
            say(QT_TRANSLATE_NOOP("OutsideBlockCheck", "the name is not plain text"));
        else if (i == 0 && name.trimmed() != "DEFAULT")
            say(QT_TRANSLATE_NOOP("OutsideBlockCheck", "the first entry is always DEFAULT"));
        // The digit test is needed because five blanks, or a lone decimal point among blanks, pass
        // the character test.
        if (!onlyOf(value, "0123456789. ") ||
            !std::any_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
            say(QT_TRANSLATE_NOOP("OutsideBlockCheck", "the factor is not a number"));
        else if (factorOutOfRange(value))
            say(QT_TRANSLATE_NOOP("OutsideBlockCheck", "the factor is out of its range"));
        else if (entry.ValueWire.text() != rfValueWire(value))
            say(QT_TRANSLATE_NOOP("OutsideBlockCheck", "its text and its value disagree"));
    }
    return problems;
}

QString loadAnywayQuestion(const QString &what, const QStringList &problems) {
    return QCoreApplication::translate(
               "OutsideBlockCheck",
               "%1 is not what QXLink or a 740QX would write:\n\n%2\n\nLoad it anyway? Its values "
               "then go to the 740QX as they stand on the next Transmit.")
        .arg(what, problems.join(u'\n'));
}
