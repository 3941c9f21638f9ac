// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a pseudo-translation of a Qt Linguist .ts file: every message's
// translation is its source text between "[[" and "]]", so a text that shows
// without the brackets never went through tr(). Access keys and %1 placeholders
// stay as they are, inside the brackets.
//
// Usage: pseudo_ts SOURCE.ts PSEUDO.ts
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {
int fail(const QString &message) {
    std::fprintf(stderr, "pseudo_ts: %s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char *argv[]) {
    if (argc != 3)
        return fail(QStringLiteral("usage: pseudo_ts SOURCE.ts PSEUDO.ts"));
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.fileName() + QStringLiteral(": ") + in.errorString());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(out.fileName() + QStringLiteral(": ") + out.errorString());

    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    QString source;
    int messages = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"message" &&
            reader.attributes().value(QStringLiteral("numerus")) == u"yes")
            return fail(QStringLiteral("plural messages are not pseudo-translated"));
        if (reader.isStartElement() && reader.name() == u"source") {
            source = reader.readElementText();
            writer.writeTextElement(QStringLiteral("source"), source);
        } else if (reader.isStartElement() && reader.name() == u"translation") {
            reader.skipCurrentElement();
            writer.writeTextElement(QStringLiteral("translation"),
                                    QStringLiteral("[[") + source + QStringLiteral("]]"));
            ++messages;
        } else if (!reader.isWhitespace()) {
            writer.writeCurrentToken(reader);
        }
    }
    if (reader.hasError())
        return fail(in.fileName() + QStringLiteral(": ") + reader.errorString());
    if (messages == 0)
        return fail(in.fileName() + QStringLiteral(" holds no message"));
    return out.flush() ? 0 : fail(out.fileName() + QStringLiteral(": ") + out.errorString());
}
