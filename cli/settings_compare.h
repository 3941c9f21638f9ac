// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"

#include <QList>
#include <QString>
#include <QStringList>

// One setting two records hold differently, by the dialogs' names.
struct SettingsDifference {
    QString name;
    QString first;
    QString second;
};

// The settings the dialogs show that `first` and `second` hold differently,
// in the dialogs' order, leaving out the records' names `ignored`.
QList<SettingsDifference> settingsDifferences(const SetupRecord &first, const SetupRecord &second,
                                              const QStringList &ignored = {});

// The settings of two blocks whose bytes differ, by the dialogs' names: a
// wire value or separator counts, though no dialog shows it.
QStringList blockFieldDifferences(const QByteArray &firstBlock, const QByteArray &secondBlock);
