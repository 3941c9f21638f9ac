// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_view.h"

#include "shown_settings.h"
#include "text_mask.h"
#include "wire_forms.h"

#include <array>

namespace {
// The settings the dialogs show as a choice of two, by the byte that holds each.
struct ChoiceField {
    // Must equal the key shownSettings gives the setting, since the captions are looked up by it.
    const char *key;
    // A pointer to the member, so that setChoice can write any of these bytes with the same code.
    quint8 SetupRecord::*byte;
};
const std::array<ChoiceField, 10> Choices{{
    {"AutoLog", &SetupRecord::AutoLog},
    {"TWA", &SetupRecord::TWA},
    {"MaxHold", &SetupRecord::MaxHold},
    {"BackLight", &SetupRecord::BackLight},
    {"Speaker", &SetupRecord::Speaker},
    {"EditMode", &SetupRecord::EditMode},
    {"PPMMode", &SetupRecord::PPMMode},
    {"European", &SetupRecord::European},
    {"LampEV", &SetupRecord::LampEV},
    {"DLFormat", &SetupRecord::DLFormat},
}};

// Reduces a name to its lower-case letters and digits: "Peak Alarm" and "peak-alarm" both become
// "peakalarm".
QString folded(const QString &name) {
    QString out;
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            out += c.toLower();
    return out;
}

// Gives a null text for a key that is not shown.
QString shownValue(const SetupRecord &setup, const QString &key) {
    for (const ShownSetting &setting : shownSettings(setup))
        if (setting.key == key)
            return setting.value;
    return {};
}

// Only the name is taken, so a default record serves; an unlisted key stands for itself in
// messages.
QString shownName(const QString &key) {
    for (const ShownSetting &setting : shownSettings(SetupRecord{}))
        if (setting.key == key)
            return setting.name;
    return key;
}

// Relies on the SetupText values running from 0 to SetupTextCount - 1 without a gap.
std::optional<SetupText> textOf(const QString &key) {
    for (int i = 0; i < SetupTextCount; ++i)
        if (QLatin1String(setupTextField(SetupText(i)).name) == key)
            return SetupText(i);
    return std::nullopt;
}

// A choice by its caption as the dialog shows it for a byte 1 and a byte 0.
std::optional<QString> setChoice(SetupRecord &setup, const ChoiceField &field,
                                 const QString &value) {
    // Captions are tried out on a copy, so `setup` is written only after one has matched.
    SetupRecord scratch = setup;
    for (const quint8 byte : {quint8(1), quint8(0)}) {
        scratch.*(field.byte) = byte;
        if (shownValue(scratch, QLatin1String(field.key)).compare(value, Qt::CaseInsensitive) ==
            0) {
            setup.*(field.byte) = byte;
            return std::nullopt;
        }
    }
    const QString key = QLatin1String(field.key);
    // The loop left the byte at 0, so it has to be set to 1 again before the first caption is
    // read.
    scratch.*(field.byte) = 1;
    const QString one = shownValue(scratch, key);
    scratch.*(field.byte) = 0;
    return QStringLiteral("%1 is \"%2\" or \"%3\", not \"%4\"")
        .arg(shownName(key), one, shownValue(scratch, key), value);
}

// A text is taken when the dialog would show it as it was given: of the
// right width, digits where the dialog's mask wants them; an ID's unfilled
// places show as the mask's prompt.
std::optional<QString> setText(SetupRecord &setup, SetupText which, const QString &value) {
    // The new text goes into a copy, which replaces the record only after the check below; a
    // refusal leaves `setup` as it was.
    SetupRecord changed = setup;
    setSetupText(changed, which, value.toUpper().toLatin1());
    const QString key = QLatin1String(setupTextField(which).name);
    QString shown = shownValue(changed, key);
    // An ID may be shorter than its field: "AB12" in 8 places shows four trailing prompts, which
    // are dropped before comparing. Other texts are compared whole.
    const bool identifier = which == SetupText::InstID || which == SetupText::UserID;
    while (identifier && shown.endsWith(QLatin1Char(TextMask::Prompt)))
        shown.chop(1);
    // Letter case is ignored because the text was stored in upper case. The sample value in the
    // message comes from `setup`, not from the refused copy.
    if (value.size() > setupTextField(which).text(changed).size() ||
        shown.compare(value, Qt::CaseInsensitive) != 0)
        return QStringLiteral("%1 takes a value as its dialog shows it (such as %2), not \"%3\"")
            .arg(shownName(key), shownValue(setup, key), value);
    setup = changed;
    return std::nullopt;
}
} // namespace

std::optional<QString> settingsFieldKey(const QString &name) {
    const QString wanted = folded(name);
    for (const ShownSetting &setting : shownSettings(SetupRecord{}))
        if (folded(setting.name) == wanted || folded(setting.key) == wanted)
            return setting.key;
    return std::nullopt;
}

// Resolves the name to the record's key first, so the lookups after it can compare exactly.
// Choices are tried before texts, and a setting that is shown but is neither of the two is
// refused.
std::optional<QString> setSettingsField(SetupRecord &setup, const QString &name,
                                        const QString &value) {
    const std::optional<QString> key = settingsFieldKey(name);
    if (!key)
        return QStringLiteral("no setting is called '%1'").arg(name);
    for (const ChoiceField &field : Choices)
        if (QLatin1String(field.key) == *key)
            return setChoice(setup, field, value);
    if (const std::optional<SetupText> which = textOf(*key))
        return setText(setup, *which, value);
    return QStringLiteral("%1 is not changed by any dialog").arg(shownName(*key));
}
