#pragma once

#include "client/framework/results/ColumnLayout.h"
#include "client/framework/results/VisibleRecords.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Datacore {
class TSelectRecord;
} // namespace Datacore

// The table model of a result frame: row i shows the frame's visible record i, one model column per
// shown result column. Texts are made when a cell is asked for, so a load costs only the row
// pointers. A client sort keeps the persistent indexes on their records, so the selection stays.
// GUI thread only.
namespace Velmocommons {

// One shown column: where its values lie in the result and how they look.
struct TFrameColumn
{
    int resultIndex = -1;
    std::uint32_t id = 0;
    std::uint32_t type = 0;
    QString caption;
    TColumnAlignment alignment = TColumnAlignment::Left;
    std::optional<int> decimals;
};

class TResultModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The record of the row (a pointer) and its mark, for the delegate.
    static constexpr int RecordRole = Qt::UserRole + 1;
    static constexpr int MarkRole = Qt::UserRole + 2;

    TResultModel(TVisibleRecords& records, QObject* parent = nullptr);

    // Replaces the columns and shows the records as they are now.
    void Reset(std::vector<TFrameColumn> columns);
    // The records changed (filtered again, one removed): every row is read again.
    void RecordsReset();
    // Orders the records by the model column; the persistent indexes follow their records.
    void SortRecords(int column, bool ascending);
    // Orders the records by the owner's sort of them; the persistent indexes follow their records.
    void ReorderRecords(const std::function<void(TVisibleRecords& records)>& sort);
    // Drops the record's row; false when it is not shown.
    bool RemoveRecord(const Datacore::TSelectRecord* record);
    // The rows of the records changed in place (marks, row numbers).
    void RowsChanged();

    const std::vector<TFrameColumn>& Columns() const { return m_columns; }
    int ColumnOfId(std::uint32_t id) const;
    Datacore::TSelectRecord* RecordAt(int row) const { return m_records.At(row); }

    // The key column shows running row numbers 1, 2, 3 in the shown order instead of its values.
    int rowNumberColumn = -1;
    // The default locale: the system's in the client.
    QLocale locale;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TVisibleRecords& m_records;
    std::vector<TFrameColumn> m_columns;
};

} // namespace Velmocommons
