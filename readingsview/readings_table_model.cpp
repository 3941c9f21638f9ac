// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_table_model.h"

#include "shown_number.h"

#include <QLocale>
#include <QTextDocument>

namespace {
// The order here is the order on screen, and the captions in headerData must follow it.
// ColumnCount stays last, as it serves as the number of columns.
enum Column { Clock, Ppm, Instrument, User, ColumnCount };

// An ID a header line of megabytes gave would make every row slow to draw.
constexpr qsizetype LongestIdShown = 40;
constexpr qsizetype LongestIdTip = 1000;

// The ellipsis comes on top of `longest`: an ID of 50 characters cut to 40 shows 41.
QString cut(const QString &id, qsizetype longest) {
    return id.size() > longest ? id.first(longest) + u'…' : id;
}

// A tooltip shows text that looks like HTML as rich text, pictures and all:
// such text is escaped into a paragraph that keeps its blanks.
QString plainTip(const QString &text) {
    // Other text is returned as it is, since a tooltip taken as plain text would show the escape
    // codes themselves.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(text.toHtmlEscaped());
}
} // namespace

void ReadingsTableModel::setReadings(QList<LogReading> records, LogUnit unit) {
    // Records and unit change inside one reset, so attached views drop their old indexes and read
    // rows and heading afresh together.
    beginResetModel();
    m_records = std::move(records);
    m_unit = unit;
    endResetModel();
}

int ReadingsTableModel::rowCount(const QModelIndex &parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_records.size());
}

int ReadingsTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReadingsTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_records.size())
        return {};
    const LogReading &record = m_records[index.row()];
    if (role == Qt::TextAlignmentRole)
        return index.column() == Ppm ? int(Qt::AlignRight | Qt::AlignVCenter)
                                     : int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && (index.column() == Instrument || index.column() == User)) {
        const QString &id = index.column() == Instrument ? record.instrumentId() : record.userId();
        // A tip is given only when the cell cuts the ID: 40 characters give none, 41 do. The tip
        // has its own, longer limit.
        return id.size() > LongestIdShown ? QVariant(plainTip(cut(id, LongestIdTip))) : QVariant();
    }
    // Accessible text is the same as the shown text. The remaining roles, and tips for the clock
    // and value columns, end here with no data.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case Clock:
        return record.clock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case Ppm: {
        if (record.overRange)
            return tr("over range");
        // All the digits read, and at least the tenths the meter writes.
        const QLocale locale = shownNumberLocale();
        // FloatingPointShortest writes the fewest digits that read back as the same double, so
        // 117.25 keeps both decimals while 117 comes without a decimal mark.
        const QString value = locale.toString(record.ppm, 'f', QLocale::FloatingPointShortest);
        // A whole number gets the locale's own mark and a zero: "117" becomes "117,0" in German.
        // The mark must come from the same locale that formatted the value, or the test would miss
        // it.
        return value.contains(locale.decimalPoint()) ? value : value + locale.decimalPoint() + u'0';
    }
    case Instrument:
        return cut(record.instrumentId(), LongestIdShown);
    case User:
        return cut(record.userId(), LongestIdShown);
    }
    return {};
}

QVariant ReadingsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 for the reader, while sections count from 0.
    if (orientation == Qt::Vertical)
        return section + 1;
    // QT_TR_NOOP only marks the captions for translation; tr below looks them up at each call, so
    // the static table holds no translated text.
    static const char *const captions[ColumnCount] = {
        QT_TR_NOOP("Date and time"), QT_TR_NOOP("PPM"), QT_TR_NOOP("Instrument ID"),
        QT_TR_NOOP("User ID")};
    if (section == Ppm && m_unit != LogUnit::Ppm)
        return unitSymbol(m_unit);
    // The range is checked before the table is read; a section outside it gets an empty QVariant.
    return section >= 0 && section < ColumnCount ? tr(captions[section]) : QVariant();
}
