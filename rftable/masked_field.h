#pragma once

#include <QLineEdit>

// A line edit that selects its whole text whenever it gets the focus and tells
// when it gets and loses it.
class MaskedField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void gotFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
