// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// An INI file as the lines a person wrote. Section and value names match
// whatever their letter case (and Qt's "%20" spelling of a blank); a name may
// sit in several sections of the same name, and its first occurrence counts.
// A change rewrites only the value's own line, so every other line, comment
// and spelling stays as it was. Lines starting with ";" or "#" are comments.
class IniDocument {
public:
    explicit IniDocument(const QByteArray &content = {});

    std::optional<QString> value(const QString &section, const QString &name) const;
    // Changes the value where value() finds it, else adds it to the first
    // section of that name, else adds the section at the end.
    void setValue(const QString &section, const QString &name, const QString &text);
    QByteArray content() const;

private:
    struct Line {
        QByteArray text;   // without its line end
        QByteArray ending; // "\n", "\r\n" or nothing on a last line
        enum Kind { Other, Section, Entry } kind = Other;
        QString name;             // of the section or value, percent-decoded
        qsizetype valueStart = 0; // the value's bytes within `text`
        qsizetype valueLength = 0;
    };
    static Line parse(QByteArray text, QByteArray ending);
    static QString key(const QString &section, const QString &name);
    void index();
    qsizetype find(const QString &section, const QString &name) const;
    qsizetype lastLineOfSection(const QString &section) const;
    QByteArray newLineEnding() const;

    QList<Line> m_lines;
    QHash<QString, qsizetype> m_index; // first value line by section and name
};
