// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>
#include <QTextDocument>

// What a tooltip or a label left to guess its format shows of `text`: Qt
// renders it as rich text when it looks like HTML (an image shows as U+FFFC),
// else shows it as it is.
inline QString textAsShown(const QString &text) {
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// What `label` shows of its text.
inline QString textShownBy(const QLabel &label) {
    if (label.textFormat() == Qt::PlainText)
        return label.text();
    if (label.textFormat() == Qt::AutoText)
        return textAsShown(label.text());
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// HTML-looking names, as a settings file, a user or a device might be called,
// with what each would do if it were rendered.
inline QStringList htmlLookingNames() {
    return {
        QStringLiteral("<img src=\"/dev/zero\">"),             // reads the file it names
        QStringLiteral("<img src=\"&#47;dev&#47;zero\">.740"), // the same, its path escaped
        QStringLiteral("<b>x</b>"),                            // bold
        QStringLiteral("&#47;home"),                           // an entity: "/home"
        QStringLiteral("&lt;b&gt;"),                           // "<b>"
        QStringLiteral("<a href=\"file:///etc/passwd\">setup</a>"),
        QStringLiteral("  <i>two  blanks</i> "), // blanks that HTML would fold
    };
}
