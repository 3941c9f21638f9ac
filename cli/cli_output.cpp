// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_output.h"

#include <QJsonDocument>

// Keeps a command's result apart from the words about it. Text lines go out at once, while JSON
// members gather in m_document until finishCommand() writes them. A large result instead goes
// openDocument(), raw(), finishCommand(), in that order, and the document is then written in
// pieces. The streams are borrowed and not closed here.
CliOutput::CliOutput(bool json, bool quiet, FILE *out, FILE *err)
    : m_json(json), m_quiet(quiet), m_out(out), m_err(err) {}

void CliOutput::write(FILE *stream, const QString &line) {
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    // Flushed line by line, so that output and errors sent to the same place keep their order.
    std::fflush(stream);
}

void CliOutput::text(const QString &line) {
    if (!m_json)
        write(m_out, line);
}

void CliOutput::status(const QString &line) {
    // Blank texts, which would just clear a status line in a window, print nothing.
    if (!m_quiet && !line.trimmed().isEmpty())
        write(m_err, QStringLiteral("qxlink-cli: ") + line.trimmed());
}

void CliOutput::error(const QString &message) {
    write(m_err, QStringLiteral("qxlink-cli: ") + message.trimmed());
    // The first error stays in the document; later ones are only printed.
    if (!m_document.contains(QStringLiteral("error")))
        m_document.insert(QStringLiteral("error"), message.trimmed());
}

void CliOutput::warning(const QString &message) {
    write(m_err, QStringLiteral("qxlink-cli: ") + message.trimmed());
}

void CliOutput::openDocument(const QString &command) {
    const QByteArray opened = QJsonDocument(QJsonObject{{QStringLiteral("command"), command}})
                                  .toJson(QJsonDocument::Compact);
    // {"command":"x"} goes out as {"command":"x" so that more members can follow.
    raw(QByteArrayView(opened).chopped(1)); // without its closing brace
    m_documentOpen = true;
}

bool CliOutput::raw(QByteArrayView bytes) {
    return std::fwrite(bytes.data(), 1, size_t(bytes.size()), m_out) == size_t(bytes.size()) &&
           !std::ferror(m_out);
}

void CliOutput::finishCommand(const QString &command, int exitCode) {
    if (m_documentOpen) {
        // The rest of the members, each as the whole document would hold it.
        QJsonObject rest = m_document;
        rest.insert(QStringLiteral("exit"), exitCode);
        QByteArray bytes;
        for (auto member = rest.begin(); member != rest.end(); ++member) {
            const QByteArray one = QJsonDocument(QJsonObject{{member.key(), member.value()}})
                                       .toJson(QJsonDocument::Compact);
            // Each member is serialised as an object of its own and stripped of its braces:
            // {"exit":0} adds ,"exit":0 to the open document.
            bytes += ',' + one.mid(1, one.size() - 2);
        }
        bytes += "}\n";
        raw(bytes);
        std::fflush(m_out);
        m_documentOpen = false;
    } else if (m_json) {
        QJsonObject document = m_document;
        document.insert(QStringLiteral("command"), command);
        document.insert(QStringLiteral("exit"), exitCode);
        const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Compact) + '\n';
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_out);
        std::fflush(m_out);
    }
    // Cleared in text mode too, so the next command does not inherit members or an error.
    m_document = QJsonObject();
}
