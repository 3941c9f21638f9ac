// SPDX-License-Identifier: GPL-3.0-or-later
#include "abo_form.h"

#include "legal_notice.h"
#include "logo_widget.h"
#include "qxlink_version.h"
#include "window_font.h"
#include "window_placement.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// `name` becomes the object name, by which the label can be found among its parent's children. The
// parent owns the label.
QLabel *centredLabel(const char *name, const QString &text, qreal points, bool bold,
                     QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(windowFont(QStringLiteral("Arial"), points, bold ? QFont::Bold : QFont::Normal));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A plain QFrame draws no border of its own, so the black background is the whole rule. Only the
// height is fixed; the layout gives it the width.
QFrame *twoPixelRule(const char *name, QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background: black"));
    return line;
}
} // namespace

Abo_form::Abo_form(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Abo_form"));
    setWindowTitle(tr("About QXLink"));
    // CustomizeWindowHint turns off the default window decorations, so only the title and the
    // close button named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto *logo = new LogoWidget(this);
    // A child of the logo and not part of the column layout, so it lies over the logo and has to
    // be sized and placed by hand.
    auto *txtVersion = new QLabel(tr("Version %1.%2.%3")
                                      .arg(QXLINK_VERSION_MAJOR)
                                      .arg(QXLINK_VERSION_MINOR)
                                      .arg(QXLINK_VERSION_PATCH),
                                  logo);
    txtVersion->setObjectName(QStringLiteral("txtVersion"));
    txtVersion->setFont(windowFont(QStringLiteral("Arial"), 8.25));
    // Must follow the font and precede the move, which uses the label's final width and height.
    txtVersion->adjustSize();
    // Right-aligned with the end of the logo's rule and one pixel clear above it. For a rule
    // ending at (300, 60) and a label of 70 by 12, the corner goes to (230, 47).
    txtVersion->move(logo->ruleEnd().x() - txtVersion->width(),
                     logo->ruleEnd().y() - txtVersion->height() - 1);

    auto *maker = centredLabel("Label6", tr("QXLink Project"), 14.25, true, this);
    // The palette is changed as a copy and set back, so only this label's text turns red.
    QPalette red = maker->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    maker->setPalette(red);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    // Enter then closes the box as a click does.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *column = new QVBoxLayout(this);
    // Centred, the logo keeps its own width instead of being stretched to the column's.
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addWidget(maker);
    column->addWidget(centredLabel("Label7", tr("Field software"), 12, true, this));
    column->addWidget(centredLabel("Label8", tr("for the 740QX meter"), 12, true, this));
    column->addWidget(
        centredLabel("Label2", tr("Free software, built from source"), 8.25, false, this));
    column->addWidget(twoPixelRule("Line3", this));
    column->addWidget(centredLabel("Label3", copyrightNotice(), 8.25, false, this));
    column->addWidget(centredLabel("LabelLicence", licenceNotice(), 8.25, false, this));
    column->addWidget(
        centredLabel("Label9", tr("Handbook: Help, QXLink Handbook (F1)"), 9.75, false, this));
    column->addWidget(centredLabel("Label10",
                                   tr("Support: the handbook's Troubleshooting, and the README"),
                                   9.75, false, this));
    column->addWidget(ok, 0, Qt::AlignHCenter);
    // Ties the dialog to the size its contents need, so the user cannot resize it and longer
    // translated texts still fit.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // Called last, when everything that decides the dialog's size is in the layout.
    centreOnScreen(*this);
}
