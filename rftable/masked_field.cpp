#include "masked_field.h"

#include <QFocusEvent>
#include <QTimer>

void MaskedField::focusInEvent(QFocusEvent *event) {
    // The base class puts the cursor on the first blank of a mask; select after it.
    QLineEdit::focusInEvent(event);
    selectAll();
    // A click places the cursor once the focus has arrived: select again after it.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    emit gotFocus();
}

void MaskedField::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    emit lostFocus();
}
