// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown_settings.h"

#include "text_mask.h"

#include <QCoreApplication>
#include <QtEndian>

// Captions and choices are named in their dialogs' own translation contexts,
// so that a setting reads the same here as in its dialog, in every language.
namespace {
// Keeps a source text with its translation context, so that the lookup happens when the rows are
// built. QT_TRANSLATE_NOOP only marks the text for the translation tools and passes it on
// unchanged.
struct Caption {
    const char *context;
    const char *text; // as the dialog writes it, blanks at either end included
};

// The lookup needs the source text exactly as the dialog has it, blanks included, or no
// translation is found. Trimming therefore comes last: "Peak Alarm " is looked up with its blank
// and shown as "Peak Alarm".
QString translated(const Caption &caption) {
    return QCoreApplication::translate(caption.context, caption.text).trimmed();
}

// A caption inside a frame that has its own ("Auto Log" and "Interval (mm:ss) ").
QString framedName(const Caption &frame, const Caption &field) {
    //: A setting's name: the caption of its frame in the dialog, then its own caption
    return QCoreApplication::translate("ShownSettings", "%1 %2")
        .arg(translated(frame), translated(field));
}

// Pads to two digits, so 10 gives "0A" and every byte takes the same width in a wire form.
QString hexByte(quint8 byte) {
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

// A text in quotes, a byte outside printable ASCII (and the backslash) as \xNN.
QString quoted(const QByteArray &text) {
    QString shown = QStringLiteral("\"");
    for (const char c : text) {
        // The unsigned copy matters where char is signed: a byte such as 0xB5 would otherwise
        // compare as negative. Escaping the backslash too, as \x5C, keeps a text that really
        // contains \x41 distinct from an escaped byte.
        const auto byte = quint8(c);
        shown += byte >= 0x20 && byte < 0x7F && c != '\\' ? QString(QChar::fromLatin1(c))
                                                          : QStringLiteral("\\x") + hexByte(byte);
    }
    return shown + u'"';
}

// Shows the raw bytes and the number they encode, read as a big-endian single: 42 48 00 00 gives
// "42 48 00 00 = 50". The wire text must hold at least four bytes, as the conversion reads that
// many from its start. Seven significant digits are about what single precision carries, and the g
// format drops trailing zeros.
QString wireSingleText(const WireSingle &wire) {
    const QByteArray bytes = wire.text();
    return QString::fromLatin1(bytes.toHex(' ').toUpper()) + QStringLiteral(" = ") +
           QString::number(qFromBigEndian<float>(bytes.constData()), 'g', 7);
}

// The wire form of a setting without a number: the quoted text, then its separator byte in hex.
// numberWire extends it with the 4-byte value.
template <int N> QString textWire(const FixedText<N> &text, quint8 separator) {
    return quoted(text.text()) + QStringLiteral(" | ") + hexByte(separator);
}

template <int N>
QString numberWire(const FixedText<N> &text, quint8 separator, const WireSingle &wire) {
    return textWire(text, separator) + QStringLiteral(" | ") + wireSingleText(wire);
}

const char *const Calibration = "Cal_form";
const char *const Parameters = "Par_form";
const char *const Setup = "Set_form";
const char *const Report = "Rep_form";

// The rows of `r`, added setting by setting.
struct Shown {
    // Held by reference, so the record must outlive this object; shownSettings keeps it just for
    // the length of its own call.
    const SetupRecord &r;
    QList<ShownSetting> rows;

    // A byte shown as the choice its dialog makes of it.
    void choice(const char *key, const QString &name, quint8 byte, const Caption &whenNonZero,
                const Caption &whenZero) {
        // Any nonzero byte counts as the first choice, while the wire form still gives the byte
        // itself: a 2 reads like a 1 but shows "02". The caption for nonzero comes first in the
        // argument list, so swapping the two captions inverts the setting.
        add(key, name, translated(byte != 0 ? whenNonZero : whenZero), hexByte(byte));
    }
    // The parameter dialog's "On"/"Off" pairs.
    void onOff(const char *key, const QString &name, quint8 byte) {
        choice(key, name, byte, {Parameters, QT_TRANSLATE_NOOP("Par_form", "On")},
               {Parameters, QT_TRANSLATE_NOOP("Par_form", "Off")});
    }
    template <int N>
    void number(const char *key, const QString &name, const char *mask, TextFormat format,
                const FixedText<N> &text, quint8 separator, const WireSingle &wire) {
        // Unlike masked(), this may rewrite a text the mask does not take whole: "50  " is shown
        // as "0050". The wire form is built from the stored text, so the original blanks remain
        // visible there.
        add(key, name, QString::fromLatin1(TextMask(mask).showNumber(text.text(), format)),
            numberWire(text, separator, wire));
    }
    template <int N>
    void masked(const char *key, const QString &name, const char *mask, const FixedText<N> &text,
                quint8 separator, const WireSingle *wire = nullptr) {
        // Character by character with no rewriting, so "50  " under "9999" is shown as "50__". A
        // setting without a 4-byte value passes no wire pointer, and its wire form then ends at
        // the separator.
        add(key, name, QString::fromLatin1(TextMask(mask).show(text.text())),
            wire ? numberWire(text, separator, *wire) : textWire(text, separator));
    }
    void add(const char *key, const QString &name, const QString &value, const QString &wire) {
        rows.append({QString::fromLatin1(key), name, value, wire});
    }
};

void addCalibration(Shown &s) {
    const SetupRecord &r = s.r;
    // The span gases go through masked(), not number(): a short text keeps its unfilled positions
    // instead of being padded with zeros.
    s.masked("LowGas", translated({Calibration, QT_TRANSLATE_NOOP("Cal_form", "Low span gas ppm")}),
             "9999", r.LowGas, r.LowGasSep, &r.LowGasWire);
    s.masked("HighGas",
             translated({Calibration, QT_TRANSLATE_NOOP("Cal_form", "High span gas ppm")}), "9999",
             r.HighGas, r.HighGasSep, &r.HighGasWire);
}

void addParameters(Shown &s, ShownPart part) {
    const SetupRecord &r = s.r;
    // These three captions serve twice: alone they name the switch, and through framedName they
    // prefix the field in the same frame, giving "Auto Log Interval (mm:ss)".
    const Caption autoLog{Parameters, QT_TRANSLATE_NOOP("Par_form", "Auto Log")};
    const Caption twa{Parameters, QT_TRANSLATE_NOOP("Par_form", "TWA")};
    const Caption dilution{Parameters, QT_TRANSLATE_NOOP("Par_form", "Dilution")};
    s.onOff("AutoLog", translated(autoLog), r.AutoLog);
    // Mask and format have to agree: "99:99" goes with MmSs, while the "9:99" fields below use HMm
    // or MSs. A form built for another format would not line up with the mask's colon.
    s.number("LogInterval",
             framedName(autoLog, {Parameters, QT_TRANSLATE_NOOP("Par_form", "Interval (mm:ss) ")}),
             "99:99", TextFormat::MmSs, r.LogInterval, r.LogIntervalSep, r.LogIntervalWire);
    s.onOff("TWA", translated(twa), r.TWA);
    s.number("TWAInterval",
             framedName(twa, {Parameters, QT_TRANSLATE_NOOP("Par_form", "Interval (h:mm) ")}),
             "9:99", TextFormat::HMm, r.TWAInterval, r.TWAIntervalSep, r.TWAIntervalWire);
    // The block has no byte for this switch, so a listing of the block leaves the row out rather
    // than show the PC's own value as the meter's.
    if (part == ShownPart::Record)
        s.onOff("DilutionControl", translated(dilution), r.DilutionControl);
    s.masked("Dilution",
             framedName(dilution, {Parameters, QT_TRANSLATE_NOOP("Par_form", "Ratio (##.##) ")}),
             "99.99", r.Dilution, r.DilutionSep, &r.DilutionWire);
    s.onOff("MaxHold", translated({Parameters, QT_TRANSLATE_NOOP("Par_form", "Max Hold")}),
            r.MaxHold);
    s.number("PeakAlarm", translated({Parameters, QT_TRANSLATE_NOOP("Par_form", "Peak Alarm ")}),
             "9999", TextFormat::Number, r.PeakAlarm, r.PeakAlarmSep, r.PeakAlarmWire);
    s.number("StelAlarm", translated({Parameters, QT_TRANSLATE_NOOP("Par_form", "STEL Alarm ")}),
             "9999", TextFormat::Number, r.StelAlarm, r.StelAlarmSep, r.StelAlarmWire);
    s.number("Average",
             translated({Parameters, QT_TRANSLATE_NOOP("Par_form", "Avg. Time (m:ss) ")}), "9:99",
             TextFormat::MSs, r.Average, r.AverageSep, r.AverageWire);
    s.number("RecorderRange",
             translated({Parameters, QT_TRANSLATE_NOOP("Par_form", "Recorder Range ")}), "9999",
             TextFormat::Number, r.RecorderRange, r.RecorderRangeSep, r.RecorderRangeWire);
}

// Speaker and Live Zero are the two pairs whose byte is 0 for "On".
void addSetup(Shown &s) {
    const SetupRecord &r = s.r;
    const Caption on{Setup, QT_TRANSLATE_NOOP("Set_form", "On")};
    const Caption off{Setup, QT_TRANSLATE_NOOP("Set_form", "Off")};
    // choice() takes the caption for a nonzero byte first, so here 1 reads "On"; the calls that
    // pass off before on read the other way round.
    s.choice("BackLight", translated({Setup, QT_TRANSLATE_NOOP("Set_form", "Backlight")}),
             r.BackLight, on, off);
    s.choice("Speaker", translated({Setup, QT_TRANSLATE_NOOP("Set_form", "Speaker")}), r.Speaker,
             off, on);
    s.choice("EditMode", translated({Setup, QT_TRANSLATE_NOOP("Set_form", "Edit Mode")}),
             r.EditMode, {Setup, QT_TRANSLATE_NOOP("Set_form", "Alpha")},
             {Setup, QT_TRANSLATE_NOOP("Set_form", "Numeric")});
    s.choice("PPMMode", translated({Setup, QT_TRANSLATE_NOOP("Set_form", "Live Zero")}), r.PPMMode,
             off, on);
    s.choice("European", translated({Setup, QT_TRANSLATE_NOOP("Set_form", "Style Mode")}),
             r.European, {Setup, QT_TRANSLATE_NOOP("Set_form", "European")},
             {Setup, QT_TRANSLATE_NOOP("Set_form", "U.S.A.")});
    // The lamp's energies are numbers, the same in every language.
    s.add("LampEV", translated({Setup, QT_TRANSLATE_NOOP("Set_form", "Lamp eV ")}),
          r.LampEV != 0 ? QStringLiteral("10.6") : QStringLiteral("11.8"), hexByte(r.LampEV));
}

void addReport(Shown &s) {
    const SetupRecord &r = s.r;
    // The mask shows letters in upper case and a blank as an unfilled position, so "ab 12   "
    // appears as "AB_12___". The wire form keeps the case and blanks as stored. The IDs carry no
    // number, hence no wire argument.
    s.masked("InstID", translated({Report, QT_TRANSLATE_NOOP("Rep_form", "Instrument ID")}),
             ">aaaaaaaa", r.InstID, r.InstIDSep);
    s.masked("UserID", translated({Report, QT_TRANSLATE_NOOP("Rep_form", "User ID")}), ">aaaaaaaaa",
             r.UserID, r.UserIDSep);
    s.choice("DLFormat", translated({Report, QT_TRANSLATE_NOOP("Rep_form", "Download Format")}),
             r.DLFormat, {Report, QT_TRANSLATE_NOOP("Rep_form", "Data Base (Comma separated)")},
             {Report, QT_TRANSLATE_NOOP("Rep_form", "Standard (Space separated)")});
}
} // namespace

QList<ShownSetting> shownSettings(const SetupRecord &record, ShownPart part) {
    // The rows come out in the order of the calls below, so moving a call moves its dialog's
    // settings in the list. Only the parameters depend on which part is asked for.
    Shown s{record, {}};
    addCalibration(s);
    addParameters(s, part);
    addSetup(s);
    addReport(s);
    // It travels in the block, unchanged by any dialog.
    s.add("RFIndex", QCoreApplication::translate("ShownSettings", "Response factor index"),
          QString::number(record.RFIndex), hexByte(record.RFIndex));
    return s.rows;
}
