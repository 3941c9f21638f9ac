#pragma once

#include <QDialog>

// The About box: logo, version and the maker's particulars.
class Abo_form : public QDialog {
    Q_OBJECT
public:
    explicit Abo_form(QWidget *parent = nullptr);
};
