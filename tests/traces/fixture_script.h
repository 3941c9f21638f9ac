// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The steps a trace fixture drives the program through and what each must
// show, as written in the fixture's ".expect" file:
//
//     # a comment
//     retrieve settings
//       status: Settings retrieved successfully.
//       settings sha256: 3f0a...
//
// A line at the left margin is a step; an indented "key: value" line is what
// the step above must show, the value exact to the end of the line.
struct Expectation {
    QString key;
    QString value;
    int lineNumber = 0;
};

struct FixtureStep {
    QString action;
    int lineNumber = 0;
    QList<Expectation> expected;
};

// The steps of `text`; false and "line N: why" in `error` when a line is neither.
bool parseFixtureScript(const QString &text, QList<FixtureStep> &steps, QString &error);
