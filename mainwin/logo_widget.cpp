// SPDX-License-Identifier: GPL-3.0-or-later
#include "logo_widget.h"

#include "contrast_colours.h"
#include "window_font.h"

#include <QFrame>
#include <QLabel>

namespace {
// `color` invalid: the palette's text colour, black on a light desktop.
QLabel *logoLabel(QWidget *parent, const QString &text, const QFont &font,
                  const QColor &color = QColor()) {
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    if (color.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    // A label outside a layout gets no size from its text by itself, and the constructor places
    // everything by these widths and heights.
    label->adjustSize();
    return label;
}

// A plain filled rectangle: without auto-fill the background role would not be painted and the
// line would not show.
QFrame *ruleLine(QWidget *parent, QPalette::ColorRole role, const QRect &geometry) {
    auto *line = new QFrame(parent);
    line->setGeometry(geometry);
    line->setBackgroundRole(role);
    line->setAutoFillBackground(true);
    return line;
}
} // namespace

LogoWidget::LogoWidget(QWidget *parent) : QWidget(parent) {
    setAccessibleName(tr("QXLink for Windows"));
    auto *qx = logoLabel(this, QStringLiteral("QX"),
                         windowFont(QStringLiteral("Arial Black"), 54, QFont::Black),
                         blueOn(palette().color(QPalette::Window)));
    const QFont nameFont = windowFont(QStringLiteral("Arial"), 26.25, QFont::Bold);
    auto *shadow = logoLabel(this, QStringLiteral("Link"), nameFont, Qt::red);
    auto *name = logoLabel(this, QStringLiteral("Link"), nameFont);
    auto *suffix =
        logoLabel(this, tr("for Windows"), windowFont(QStringLiteral("Arial"), 9, QFont::Bold));

    qx->move(0, 0);
    const int nameLeft = qx->width() + 2;
    // Sets the bottom of the name 6 pixels above that of "QX". With heights of 76 and 40 the top
    // is at 30 and the bottom at 70.
    const int nameTop = qx->height() - name->height() - 6;
    name->move(nameLeft, nameTop);
    shadow->move(nameLeft - 2, nameTop - 2);
    // Child widgets overlap in stacking order. The shadow, 2 pixels up and left of the name, goes
    // beneath all the others, and "QX" on top.
    shadow->lower();
    qx->raise();

    const int ruleTop = qx->height() - 2;
    // Room beyond the name for the About box's version text.
    const int ruleRight = nameLeft + name->width() + 80;
    // The rule under the name in the text colour, a highlight line below it.
    ruleLine(this, QPalette::WindowText, QRect(nameLeft, ruleTop, ruleRight - nameLeft, 2));
    ruleLine(this, QPalette::Light, QRect(nameLeft, ruleTop + 2, ruleRight - nameLeft, 1));
    suffix->move(ruleRight - suffix->width(), ruleTop + 4);
    m_ruleEnd = QPoint(ruleRight, ruleTop);

    // Leaves 2 pixels to the right of the rule and below the suffix. With "QX" 76 high, the rule
    // is at 74 and the suffix at 78; a suffix 15 high makes the widget 95 high. Nothing here is
    // placed again later, so the size is fixed.
    setFixedSize(ruleRight + 2, ruleTop + 4 + suffix->height() + 2);
}
