// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_snapshot.h"

#include "setup_codec.h"
#include "setup_fields.h"

#include <QtEndian>
#include <array>

namespace {
struct FieldName {
    const char *name;
    bool wire;
};

// The block's fields in the order forEachSetupField walks them.
const std::array<FieldName, 42> BlockFieldNames{{
    {"MaxHold", false},       {"AutoLog", false},          {"TWA", false},
    {"PeakAlarm", false},     {"PeakAlarmSep", false},     {"PeakAlarmWire", true},
    {"StelAlarm", false},     {"StelAlarmSep", false},     {"StelAlarmWire", true},
    {"RecorderRange", false}, {"RecorderRangeSep", false}, {"RecorderRangeWire", true},
    {"Average", false},       {"AverageSep", false},       {"AverageWire", true},
    {"LogInterval", false},   {"LogIntervalSep", false},   {"LogIntervalWire", true},
    {"TWAInterval", false},   {"TWAIntervalSep", false},   {"TWAIntervalWire", true},
    {"LowGas", false},        {"LowGasSep", false},        {"LowGasWire", true},
    {"HighGas", false},       {"HighGasSep", false},       {"HighGasWire", true},
    {"LampEV", false},        {"Speaker", false},          {"BackLight", false},
    {"EditMode", false},      {"PPMMode", false},          {"DLFormat", false},
    {"European", false},      {"RFIndex", false},          {"InstID", false},
    {"InstIDSep", false},     {"UserID", false},           {"UserIDSep", false},
    {"Dilution", false},      {"DilutionSep", false},      {"DilutionWire", true},
}};

QString wireText(const QByteArray &bytes) {
    const float number = qFromBigEndian<float>(bytes.constData());
    return QString::fromLatin1(bytes.toHex(' ').toUpper()) + QStringLiteral(" = ") +
           QString::number(number, 'g', 7);
}

struct FieldTexts {
    QList<SettingsField> &out;
    const FieldName *next() const {
        return out.size() < qsizetype(BlockFieldNames.size()) ? &BlockFieldNames[out.size()]
                                                              : nullptr;
    }
    void operator()(quint8 byte) const {
        if (const FieldName *field = next())
            out.append({QString::fromLatin1(field->name), QString::number(byte)});
    }
    template <int N> void operator()(const FixedText<N> &text) const {
        if (const FieldName *field = next())
            out.append({QString::fromLatin1(field->name),
                        field->wire ? wireText(text.text()) : QString::fromLatin1(text.text())});
    }
};
} // namespace

QList<SettingsField> settingsBlockFields(QByteArrayView block) {
    QList<SettingsField> fields;
    if (block.size() != SettingsBlockBytes)
        return fields;
    SetupRecord record;
    applySettingsBlock(record, block);
    forEachSetupField(std::as_const(record), FieldTexts{fields});
    return fields;
}

QList<SettingsFieldChange> diffSettingsBlocks(QByteArrayView before, QByteArrayView after) {
    const QList<SettingsField> a = settingsBlockFields(before);
    const QList<SettingsField> b = settingsBlockFields(after);
    QList<SettingsFieldChange> changes;
    if (a.isEmpty() || b.isEmpty())
        return changes;
    for (qsizetype i = 0; i < a.size(); ++i)
        changes.append({a[i].name, a[i].text, b[i].text, a[i].text != b[i].text});
    return changes;
}
