#pragma once

#include "setup_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLineEdit>
#include <QString>

// How the editor shows RF entries: the list line and the two masked fields.
//
// A field shows one table character per mask position. A character the mask
// does not take at its position (a blank, a hyphen, a factor that is not
// "##.##") leaves that position unfilled, so nothing shifts and the list line
// still shows the entry as it is. The table only changes when the user types.
// Unfilled positions reach the table as blanks, never as the prompt character.

// Name: ">" upper-cases, each position takes one ASCII letter or digit or
// stays unfilled; the prompt is "_".
void applyNameMask(QLineEdit &field);
// Factor: two digits, the fixed point, two digits; the prompt is "_".
void applyFactorMask(QLineEdit &field);

QString nameFieldText(QByteArrayView name);
QString factorFieldText(QByteArrayView value);

// The text a masked field hands to the table, one byte per position.
QByteArray fieldTableText(const QLineEdit &field);

// Name (12), two blanks, Value (5). Control bytes show as blanks.
QString rfListLine(const RFEntry &entry);
