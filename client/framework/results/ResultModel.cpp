/*
 * Presents the visible records to Qt as a flat table and announces their changes in the order Qt
 * demands. The records stay in a TVisibleRecords shared with the owner, while the model holds just
 * the columns. The owner may change the records directly, but must then call RecordsReset or
 * RowsChanged; sorts and removals made through the model announce themselves.
 */
#include "client/framework/results/ResultModel.h"

#include "client/framework/results/ValueTexts.h"
#include "shared/datacore/requests/SelectResult.h"

namespace Velmocommons {

namespace {

Qt::Alignment QtAlignment(TColumnAlignment alignment)
{
    switch (alignment) {
    case TColumnAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TColumnAlignment::Centre:
        return Qt::AlignCenter;
    case TColumnAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

// The records are held by reference and must outlive the model.
TResultModel::TResultModel(TVisibleRecords& records, QObject* parent)
    : QAbstractTableModel(parent), m_records(records)
{
}

void TResultModel::Reset(std::vector<TFrameColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    endResetModel();
}

// The change itself has already happened. A reset invalidates the persistent indexes, so a
// selection has to be put back by the caller.
void TResultModel::RecordsReset()
{
    beginResetModel();
    endResetModel();
}

void TResultModel::SortRecords(int column, bool ascending)
{
    if (column < 0 || column >= columnCount()) {
        return;
    }
    const TFrameColumn& sorted = m_columns[static_cast<std::size_t>(column)];
    // Records are sorted by the column's place in the result, which differs from the model column
    // once a column is hidden.
    ReorderRecords(
        [&](TVisibleRecords& records) { records.Sort(sorted.resultIndex, sorted.type, ascending); });
}

// LastMoves gives the new row for each old one: with moves {2, 0, 1} an index on row 0 goes to row
// 2. An index outside the moves becomes invalid.
void TResultModel::ReorderRecords(const std::function<void(TVisibleRecords& records)>& sort)
{
    // Must come before the persistent indexes are read: views and selection models save their
    // state in such indexes on this signal.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    sort(m_records);
    const std::vector<int>& moves = m_records.LastMoves();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        const bool known = index.row() >= 0 && index.row() < static_cast<int>(moves.size());
        after.push_back(known ? createIndex(moves[static_cast<std::size_t>(index.row())], index.column())
                              : QModelIndex());
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool TResultModel::RemoveRecord(const Datacore::TSelectRecord* record)
{
    const int row = m_records.IndexOf(record);
    if (row < 0) {
        return false;
    }
    // Qt needs the row announced while it is still there, hence the search before the removal.
    beginRemoveRows({}, row, row);
    m_records.Remove(record);
    endRemoveRows();
    return true;
}

void TResultModel::RowsChanged()
{
    // An empty table has no valid corner indexes to report.
    if (rowCount() > 0 && columnCount() > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

int TResultModel::ColumnOfId(std::uint32_t id) const
{
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        if (m_columns[c].id == id) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

int TResultModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : m_records.Count();
}

int TResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant TResultModel::data(const QModelIndex& index, int role) const
{
    Datacore::TSelectRecord* record = m_records.At(index.row());
    if (record == nullptr || index.column() < 0 || index.column() >= columnCount()) {
        return {};
    }
    const TFrameColumn& column = m_columns[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // The number comes from the shown position, so rows renumber themselves after a sort or
        // filter; the record keeps its real key.
        if (index.column() == rowNumberColumn) {
            return QString::number(index.row() + 1);
        }
        const Datacore::TSelectField* field = record->GetField(column.resultIndex);
        return field == nullptr ? QString()
                                : ValueDisplayText(field->GetText(), column.type, column.decimals, locale);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(QtAlignment(column.alignment));
    case RecordRole:
        return QVariant::fromValue(static_cast<void*>(record));
    case MarkRole:
        return record->marked;
    default:
        return {};
    }
}

QVariant TResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        // Row headers and sections out of range are left to Qt's default.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const TFrameColumn& column = m_columns[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) {
        return column.caption;
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(QtAlignment(column.alignment));
    }
    return {};
}

} // namespace Velmocommons
