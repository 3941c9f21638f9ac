// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_words.h"

namespace {

// A reading with its record number, unit and flags has far fewer.
constexpr qsizetype MostWords = 48;

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == ';' || c == ',';
}

// The end of the quoted word whose opening quote is at `open`: its closing
// quote, or the end of the line.
qsizetype closingQuote(QByteArrayView line, qsizetype open) {
    for (qsizetype at = open + 1; at < line.size(); ++at) {
        if (line[at] != '"')
            continue;
        if (at + 1 < line.size() && line[at + 1] == '"')
            ++at;
        else
            return at;
    }
    return line.size();
}

} // namespace

LogWords splitLogWords(QByteArrayView line) {
    LogWords result;
    qsizetype at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (isSeparator(c)) {
            result.commas += c == ',';
            ++at;
            continue;
        }
        if (result.words.size() == MostWords) {
            result.tooMany = true;
            return result;
        }
        LogWord word;
        qsizetype end = at;
        if (c == '"') {
            end = closingQuote(line, at);
            word.text = line.sliced(at + 1, end - at - 1);
            word.quoted = true;
            end = std::min(end + 1, line.size());
        } else {
            while (end < line.size() && !isSeparator(line[end]))
                ++end;
            word.text = line.sliced(at, end - at);
        }
        word.commaJoined = end + 1 < line.size() && line[end] == ',' && !isSeparator(line[end + 1]);
        result.words.append(word);
        at = end;
    }
    return result;
}
