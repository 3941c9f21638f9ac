// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QVarLengthArray>

// A log line cut into words at blanks, tabs, semicolons and commas; a word in
// double quotes may hold any of them.

struct LogWord {
    QByteArrayView text; // without its quotes; a quote inside is still doubled
    bool quoted = false;
    bool commaJoined = false; // one comma and nothing else joins it to the next word
};

struct LogWords {
    QVarLengthArray<LogWord, 16> words;
    bool tooMany = false; // more than a log line holds: the rest is not cut
    int commas = 0;       // outside quotes
};

LogWords splitLogWords(QByteArrayView line);

// A to Z in either case: the letters of a log's header words.
inline bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether `word` is `lowerCase` in any letter case (ASCII letters only: a
// log's words are bytes, never text of the PC's locale).
inline bool sameLetters(QByteArrayView word, QByteArrayView lowerCase) {
    if (word.size() != lowerCase.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i)
        if (asciiLower(word[i]) != lowerCase[i])
            return false;
    return true;
}
