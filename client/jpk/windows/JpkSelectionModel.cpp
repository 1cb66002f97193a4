/*
 * Presents a query result as a table without copying its records. Fill keeps a pointer to the
 * result, a map from shown to result columns, and a tick per record; data goes through that map
 * for text, checks and sort values. Ticks change through setData and SetAllTicked, which emit
 * dataChanged so that attached views and proxies follow.
 */
#include "client/jpk/windows/JpkSelectionModel.h"

#include "client/framework/forms/QtText.h"
#include "client/jpk/rules/JpkSelectionColumns.h"
#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <QLocale>

#include <algorithm>

namespace Clientjpk {

using namespace Velmocommons;

void TJpkSelectionModel::Fill(const Datacore::TSelectResult& result, const std::vector<std::uint32_t>& hidden)
{
    beginResetModel();
    FResult = &result;
    FShown.clear();
    // With result columns 0 to 3 and column 1 hidden, FShown becomes {0, 2, 3}, so shown column 1
    // reads result column 2.
    for (int column = 0; column < FResult->GetColumnCount(); ++column)
        if (std::find(hidden.begin(), hidden.end(), FResult->GetColumnSymbol(column)) == hidden.end())
            FShown.push_back(column);
    FTicked.assign(static_cast<std::size_t>(FResult->GetRecordCount()), true);
    endResetModel();
}

void TJpkSelectionModel::Clear()
{
    beginResetModel();
    FResult = nullptr;
    FShown.clear();
    FTicked.clear();
    endResetModel();
}

void TJpkSelectionModel::SetAllTicked(bool ticked)
{
    std::fill(FTicked.begin(), FTicked.end(), ticked);
    // An empty model has no index to announce, as its last row would be -1. Ticks live in column
    // 0, so the range covers that column alone.
    if (!FTicked.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

int TJpkSelectionModel::TickedCount() const
{
    return static_cast<int>(std::count(FTicked.begin(), FTicked.end(), true));
}

int TJpkSelectionModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent asks for children of a cell, which a flat table does not have.
    return parent.isValid() || FResult == nullptr ? 0 : FResult->GetRecordCount();
}

int TJpkSelectionModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FShown.size());
}

QString TJpkSelectionModel::Text(const Datacore::TSelectField& field, std::uint32_t type) const
{
    // Must precede the general empty test, which would return a blank. Other date columns stay
    // blank when empty or zero.
    if (field.GetColumnSymbol() == JpkColumn::SaleDate && (field.IsEmpty() || field.AsDate() == 0.0))
        return QStringLiteral("-");
    if (field.IsEmpty())
        return {};
    switch (type) {
    case ctDate:
        return field.AsDate() == 0.0 ? QString() : Velmocommons::ToQString(Velmocommons::FormatDateTime("", field.AsDate()));
    case ctDouble:
    case ctCurrency:
        // Grouping and decimal signs come from the default locale: 1234.5 reads "1,234.50" in US
        // English.
        return QLocale().toString(field.AsFloat(), 'f', 2);
    default:
        return Velmocommons::ToQString(field.AsUtf8());
    }
}

QVariant TJpkSelectionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = FShown[static_cast<std::size_t>(index.column())];
    const Datacore::TSelectField& field = *FResult->GetRecord(index.row())->GetField(column);
    const std::uint32_t type = FResult->GetColumnType(column);
    const bool receipt = field.GetColumnSymbol() == JpkColumn::FiscalReceipt;
    switch (role) {
    case Qt::DisplayRole:
        // The receipt column gives no text, as its value is shown by the check mark.
        return receipt ? QVariant() : QVariant(Text(field, type));
    case Qt::CheckStateRole:
        // Column 0 is tested first, so its check is the row's tick whatever data the column holds.
        if (index.column() == 0)
            return IsTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
        if (receipt)
            return field.AsBoolean() ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        return type == ctDouble || type == ctCurrency ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return QColor(Qt::darkBlue);
    // Sort values keep one type within a column. Empty dates and numbers count as 0, and text is
    // lowered so that case does not affect the order.
    case Qt::UserRole:
        if (type == ctDate)
            return field.IsEmpty() ? 0.0 : field.AsDate();
        if (type == ctDouble || type == ctCurrency)
            return field.IsEmpty() ? 0.0 : field.AsFloat();
        if (type == ctBoolean)
            return field.AsBoolean();
        return QString::fromStdString(field.AsUtf8()).toLower();
    default:
        return {};
    }
}

bool TJpkSelectionModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Refusing other columns is what keeps the receipt checks read-only.
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    FTicked[static_cast<std::size_t>(index.row())] = value.toInt() == Qt::Checked;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TJpkSelectionModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant TJpkSelectionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // FShown is empty whenever there is no result, so the range test also keeps the null FResult
    // from being read below.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(FShown.size()))
        return {};
    const std::string alias = FResult->GetColumnAlias(FShown[static_cast<std::size_t>(section)]);
    return Velmocommons::ToQString(Velmocommons::GTL_FindText("DBALIASES", alias).value_or(alias));
}

} // namespace Clientjpk
