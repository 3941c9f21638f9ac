// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QJsonObject>
#include <QString>
#include <cstdio>

// Where qxlink-cli writes: the command's result on standard output (lines of
// text, or one JSON document per command), status words and errors on
// standard error, each line starting with the program's name.
class CliOutput {
public:
    CliOutput(bool json, bool quiet, FILE *out = stdout, FILE *err = stderr);

    bool json() const { return m_json; }
    bool quiet() const { return m_quiet; }

    // A line of the result, in text mode only.
    void text(const QString &line);
    // Status words for a person watching: not with --quiet.
    void status(const QString &line);
    // Always shown; also the JSON document's "error".
    void error(const QString &message);
    // Always shown, but no command's error: the run goes on as before.
    void warning(const QString &message);

    // The current command's JSON document, filled as it runs.
    QJsonObject &document() { return m_document; }

    // For a result too large to hold, written as it is read: with --json
    // the command's document is opened here with its "command" and the
    // command adds its large member through raw(); finishCommand() then adds
    // what document() holds and closes it.
    void openDocument(const QString &command);
    // Bytes of the result as they are, on standard output; false when they
    // could not be written.
    bool raw(QByteArrayView bytes);
    // Ends a command: with --json its document goes out on one line, with
    // "command" and "exit" added.
    void finishCommand(const QString &command, int exitCode);

private:
    void write(FILE *stream, const QString &line);

    bool m_json;
    bool m_quiet;
    FILE *m_out;
    FILE *m_err;
    QJsonObject m_document;
    bool m_documentOpen = false;
};
