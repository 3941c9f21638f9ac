// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_view.h"

#include "wire_forms.h"

#include <array>

namespace {
// A byte setting the dialogs show as a pair of options.
struct OptionField {
    quint8 SetupRecord::*byte;
    const char *one;  // the option stored as a byte not 0
    const char *zero; // the option stored as 0
};

// A text setting: its field's mask ("9" a digit, "a" a letter or digit, others
// as they are) and the record's text.
struct TextField {
    SetupText which;
    const char *mask;
};

struct FieldRow {
    const char *name;
    const char *record;
    std::optional<OptionField> option;
    std::optional<TextField> text;
};

const std::array<FieldRow, 21> Rows{{
    {"Low span gas ppm", "LowGas", {}, TextField{SetupText::LowGas, "9999"}},
    {"High span gas ppm", "HighGas", {}, TextField{SetupText::HighGas, "9999"}},
    {"Auto Log", "AutoLog", OptionField{&SetupRecord::AutoLog, "On", "Off"}, {}},
    {"Auto Log Interval (mm:ss)", "LogInterval", {}, TextField{SetupText::LogInterval, "99:99"}},
    {"TWA", "TWA", OptionField{&SetupRecord::TWA, "On", "Off"}, {}},
    {"TWA Interval (h:mm)", "TWAInterval", {}, TextField{SetupText::TWAInterval, "9:99"}},
    {"Dilution Ratio (##.##)", "Dilution", {}, TextField{SetupText::Dilution, "99.99"}},
    {"Max Hold", "MaxHold", OptionField{&SetupRecord::MaxHold, "On", "Off"}, {}},
    {"Peak Alarm", "PeakAlarm", {}, TextField{SetupText::PeakAlarm, "9999"}},
    {"STEL Alarm", "StelAlarm", {}, TextField{SetupText::StelAlarm, "9999"}},
    {"Avg. Time (m:ss)", "Average", {}, TextField{SetupText::Average, "9:99"}},
    {"Recorder Range", "RecorderRange", {}, TextField{SetupText::RecorderRange, "9999"}},
    {"Backlight", "BackLight", OptionField{&SetupRecord::BackLight, "On", "Off"}, {}},
    {"Speaker", "Speaker", OptionField{&SetupRecord::Speaker, "Off", "On"}, {}},
    {"Edit Mode", "EditMode", OptionField{&SetupRecord::EditMode, "Alpha", "Numeric"}, {}},
    {"Live Zero", "PPMMode", OptionField{&SetupRecord::PPMMode, "Off", "On"}, {}},
    {"Style Mode", "European", OptionField{&SetupRecord::European, "European", "U.S.A."}, {}},
    {"Lamp eV", "LampEV", OptionField{&SetupRecord::LampEV, "10.6", "11.8"}, {}},
    {"Instrument ID", "InstID", {}, TextField{SetupText::InstID, "aaaaaaaa"}},
    {"User ID", "UserID", {}, TextField{SetupText::UserID, "aaaaaaaaa"}},
    {"Download Format",
     "DLFormat",
     OptionField{&SetupRecord::DLFormat, "Data Base (Comma separated)",
                 "Standard (Space separated)"},
     {}},
}};

QString folded(const QString &name) {
    QString out;
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            out += c.toLower();
    return out;
}

const FieldRow *findRow(const QString &name) {
    const QString wanted = folded(name);
    for (const FieldRow &row : Rows)
        if (folded(QLatin1String(row.name)) == wanted ||
            folded(QLatin1String(row.record)) == wanted)
            return &row;
    return nullptr;
}

QString shownValue(const FieldRow &row, const SetupRecord &setup) {
    if (row.option)
        return QLatin1String(setup.*(row.option->byte) != 0 ? row.option->one : row.option->zero);
    return QString::fromLatin1(setupTextField(row.text->which).text(setup));
}

bool fitsMask(const QString &value, const char *mask) {
    const QLatin1String pattern(mask);
    const bool identifier = pattern.startsWith(u'a');
    if (identifier ? value.size() > pattern.size() : value.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        const char m = mask[i];
        const bool ok = m == '9'   ? (c >= u'0' && c <= u'9')
                        : m == 'a' ? (c.unicode() < 128 && c.isLetterOrNumber())
                                   : c == QLatin1Char(m);
        if (!ok)
            return false;
    }
    return true;
}

QString maskExample(const char *mask) {
    return QLatin1String(mask)[0] == u'a'
               ? QStringLiteral("up to %1 letters and digits").arg(qstrlen(mask))
               : QStringLiteral("the form %1, 9 standing for a digit").arg(QLatin1String(mask));
}
} // namespace

QList<SettingsFieldView> settingsFieldViews(const SetupRecord &setup) {
    QList<SettingsFieldView> views;
    for (const FieldRow &row : Rows)
        views.append({QLatin1String(row.name), QLatin1String(row.record), shownValue(row, setup)});
    return views;
}

std::optional<QString> settingsFieldName(const QString &name) {
    if (const FieldRow *row = findRow(name))
        return QString(QLatin1String(row->name));
    return std::nullopt;
}

std::optional<QString> setSettingsField(SetupRecord &setup, const QString &name,
                                        const QString &value) {
    const FieldRow *row = findRow(name);
    if (!row)
        return QStringLiteral("no setting is called '%1'").arg(name);
    if (row->option) {
        const OptionField &option = *row->option;
        if (value.compare(QLatin1String(option.one), Qt::CaseInsensitive) == 0)
            setup.*(option.byte) = 1;
        else if (value.compare(QLatin1String(option.zero), Qt::CaseInsensitive) == 0)
            setup.*(option.byte) = 0;
        else
            return QStringLiteral("%1 is \"%2\" or \"%3\", not \"%4\"")
                .arg(QLatin1String(row->name), QLatin1String(option.one),
                     QLatin1String(option.zero), value);
        return std::nullopt;
    }
    if (!fitsMask(value, row->text->mask))
        return QStringLiteral("%1 takes %2, not \"%3\"")
            .arg(QLatin1String(row->name), maskExample(row->text->mask), value);
    // The identifiers' fields show what is typed in upper case.
    setSetupText(setup, row->text->which, value.toUpper().toLatin1());
    return std::nullopt;
}
