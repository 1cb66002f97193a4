/*
 * Presents the rows to the table view and takes typed texts back into them. SetRows replaces the
 * whole content, and Rows hands the edited copy to the caller for saving. IsCellLocked is the
 * shared rule behind the shading, the flags and setData, while FEditable separately decides
 * whether unlocked cells accept typing. A changed text is announced by ValueEdited; SetRows does
 * not send it.
 */
#include "client/framework/languages/DocTranslModel.h"

#include "client/framework/forms/QtText.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>

namespace Velmocommons {

namespace {

// The prefix is matched without regard to case, so "_Comment_1" counts too.
bool IsCommentKey(const std::string& key)
{
    return QString::fromStdString(key).toLower().startsWith(QStringLiteral("_comment_"));
}

} // namespace

void TDocTranslModel::SetRows(std::vector<TRowData> rows, bool editable)
{
    // The reset pair makes attached views drop their old indexes and selection, so a current cell
    // has to be set again afterwards.
    beginResetModel();
    FRows = std::move(rows);
    FEditable = editable;
    endResetModel();
}

void TDocTranslModel::SetHeaderTexts(QStringList texts)
{
    FHeaderTexts = std::move(texts);
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

bool TDocTranslModel::IsCellLocked(int column, int row) const
{
    // The range test comes before FRows[row], so an index outside the table is simply locked.
    // FEditable plays no part: value cells of a read-only language are unlocked but cannot be
    // edited.
    return column != ColValue || row < 0 || row >= rowCount() || FRows[row].Mode != TRowMode::rmValue;
}

int TDocTranslModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TDocTranslModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TDocTranslModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const TRowData& row = FRows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Text(row, index.column());
    case Qt::ForegroundRole:
        return Foreground(row, index.column());
    case Qt::BackgroundRole:
        if (IsCellLocked(index.column(), index.row())) {
            return QApplication::palette().color(QPalette::Base).darker(107);
        }
        return {};
    case Qt::FontRole:
        if (row.Mode == TRowMode::rmSection && index.column() == ColName) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return index.column() == ColLine ? QVariant(Qt::AlignCenter) : QVariant();
    default:
        return {};
    }
}

QVariant TDocTranslModel::Text(const TRowData& row, int column) const
{
    switch (column) {
    case ColLine:
        return row.Line >= 1 ? QVariant(row.Line) : QVariant(QString());
    case ColName:
        return ToQString(row.Name);
    default:
        return ToQString(row.Value);
    }
}

QVariant TDocTranslModel::Foreground(const TRowData& row, int column) const
{
    if (column == ColLine) {
        return {};
    }
    switch (row.Mode) {
    case TRowMode::rmSection:
        return QColor(Qt::darkGreen);
    case TRowMode::rmInclude:
        return QColor(0x80, 0x00, 0x00);
    case TRowMode::rmValue:
        if (IsCommentKey(row.Name)) {
            return QColor(Qt::gray);
        }
        return column == ColName ? QColor(0x80, 0x00, 0x00) : QColor(0x00, 0x00, 0x80);
    case TRowMode::rmNull:
        return {};
    }
    return {};
}

bool TDocTranslModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An invalid index has column -1, which IsCellLocked rejects, so the row accesses below stay
    // in range.
    if (role != Qt::EditRole || !FEditable || IsCellLocked(index.column(), index.row())) {
        return false;
    }
    std::string text = ToStdString(value.toString());
    // Closing the editor without a change succeeds but sends no signal, so the language is not
    // marked as changed.
    if (FRows[index.row()].Value == text) {
        return true;
    }
    FRows[index.row()].Value = std::move(text);
    Q_EMIT dataChanged(index, index);
    Q_EMIT ValueEdited();
    return true;
}

Qt::ItemFlags TDocTranslModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || IsCellLocked(index.column(), index.row())) {
        // Locked cells stay enabled, so they are not drawn greyed out, but they cannot be
        // selected.
        return Qt::ItemIsEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (FEditable) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QVariant TDocTranslModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Columns without a title, and the vertical header, fall through to Qt's default numbering.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < FHeaderTexts.size()) {
        return FHeaderTexts[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace Velmocommons
