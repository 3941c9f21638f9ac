// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The product logo: "QX" in blue, "Link" with a red shadow, a rule and the
// "for Windows" line. Shared by the main window and the About box.
class LogoWidget : public QWidget {
    Q_OBJECT
public:
    explicit LogoWidget(QWidget *parent = nullptr);

    // Right end of the rule, where the About box puts its version text.
    QPoint ruleEnd() const { return m_ruleEnd; }

private:
    QPoint m_ruleEnd;
};
