// SPDX-License-Identifier: GPL-3.0-or-later
#include "block_agreement.h"

#include "rf_table_codec.h"
#include "setup_codec.h"
#include "setup_fields.h"
#include "wire_forms.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// A name the meter sent is shown only when it is plain printable text.
QString entryName(int index, const QByteArray &name) {
    const QByteArray trimmed = name.trimmed();
    // A name of zero bytes is not empty after trimming, which removes only white space, but it
    // fails this test and the entry is shown by its number alone. Bytes from 128 up fail as well,
    // whether char is signed (negative) or unsigned (above 126).
    const bool printable =
        !trimmed.isEmpty() &&
        std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= ' ' && c < 127; });
    return printable ? QCoreApplication::translate("BlockAgreement", "entry %1 (%2)")
                           .arg(index + 1)
                           .arg(QString::fromLatin1(trimmed))
                     : QCoreApplication::translate("BlockAgreement", "entry %1").arg(index + 1);
}
} // namespace

QStringList settingsBlockDisagreements(QByteArrayView block) {
    // The block is decoded into a local record, so checking it leaves the program's own settings
    // untouched.
    SetupRecord setup;
    applySettingsBlock(setup, block);
    QStringList names;
    for (int i = 0; i < SetupTextCount; ++i) {
        const SetupTextField &field = setupTextField(SetupText(i));
        // A field without a wire member is skipped; that test has to come first, because a null
        // member pointer must not be applied to the record. For the others, the value is computed
        // afresh from the text and compared byte by byte.
        if (field.wire && (setup.*field.wire).text() != wireForm(field.text(setup), field.format))
            names << QString::fromLatin1(field.name);
    }
    return names;
}

QStringList rfTableDisagreements(QByteArrayView block) {
    const RFTableArray table = decodeRFTable(block);
    QStringList names;
    for (int i = 0; i < RFEntryCount; ++i) {
        const RFEntry &entry = table[i];
        if (entry.ValueWire.text() != rfValueWire(entry.Value.text()))
            names << entryName(i, entry.Name.text());
    }
    return names;
}

QString disagreementNote(const QStringList &names) {
    return QCoreApplication::translate(
               "BlockAgreement",
               "The 740QX sent the same twice, but these values disagree with their texts: %1.")
        .arg(names.join(QStringLiteral(", ")));
}
