// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_readings.h"

#include <QAbstractTableModel>

// The readings as table rows: date and time, ppm, instrument, user. A model
// rather than a table of items, so a full log fills it at once.
class ReadingsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // `unit` names the value column.
    void setReadings(QList<LogReading> records, LogUnit unit);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<LogReading> m_records;
    LogUnit m_unit = LogUnit::Ppm;
};
