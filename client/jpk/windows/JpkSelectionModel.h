#pragma once

#include "shared/datacore/requests/SelectResult.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

// The rows of a JPK selection query as a table: the shown columns (the hidden set left out), a tick
// per row in column 0 (all ticked when filled), the sale date's "-", two decimals with thousands
// separators, the receipt column as a read-only check. Qt::UserRole gives the raw value to sort by.
// GUI thread.
namespace Clientjpk {

class TJpkSelectionModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows of the result, which outlives the model's use; hidden: the column ids not shown.
    void Fill(const Datacore::TSelectResult& result, const std::vector<std::uint32_t>& hidden);
    // No rows, before the result changes.
    void Clear();
    void SetAllTicked(bool ticked);
    bool IsTicked(int row) const { return FTicked[static_cast<std::size_t>(row)]; }
    int TickedCount() const;
    const Datacore::TSelectResult& Result() const { return *FResult; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString Text(const Datacore::TSelectField& field, std::uint32_t type) const;

    const Datacore::TSelectResult* FResult = nullptr;
    std::vector<int> FShown;
    std::vector<bool> FTicked;
};

} // namespace Clientjpk
