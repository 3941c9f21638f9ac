// SPDX-License-Identifier: GPL-3.0-or-later
#include "wire_forms.h"

#include "text_to_number.h"
#include "wire_value.h"

namespace {
// The characters before the colon that count as minutes (or hours); the last
// two always give the seconds (or minutes), whatever stands between.
int leadingCharacters(TextFormat format) {
    return format == TextFormat::MSs ? 1 : 2;
}

void refreshWireForm(SetupRecord &setup, const SetupTextField &field) {
    if (field.wire)
        (setup.*field.wire).assign(wireForm(field.text(setup), field.format));
}
} // namespace

double wireNumber(QByteArrayView text, TextFormat format) {
    if (format == TextFormat::Number)
        return Text_To_Number(text);
    const QByteArrayView lead = text.first(qMin<qsizetype>(leadingCharacters(format), text.size()));
    const QByteArrayView last = text.last(qMin<qsizetype>(2, text.size()));
    return 60.0 * Text_To_Number(lead) + Text_To_Number(last);
}

QByteArray wireForm(QByteArrayView text, TextFormat format) {
    return Single_To_Wire(float(wireNumber(text, format)));
}

void setSetupText(SetupRecord &setup, SetupText which, QByteArrayView text) {
    const SetupTextField &field = setupTextField(which);
    field.assign(setup, text);
    refreshWireForm(setup, field);
}

void refreshWireForms(SetupRecord &setup) {
    for (int i = 0; i < SetupTextCount; ++i)
        refreshWireForm(setup, setupTextField(SetupText(i)));
}
