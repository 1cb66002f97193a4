#pragma once

#include <QAbstractTableModel>

#include <vector>

namespace Ksef {
class TKsefInvoicesMetadata;
}

// The rows of a KSeF metadata query as a table: thirteen columns with their width shares, a row
// per record held as its index into the result, which the window owns and keeps while the model
// shows it. GUI thread only.
namespace Ksefwindows {

class TKsefMetadataModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The result's records in order; none empties the table.
    void Show(const Ksef::TKsefInvoicesMetadata* metadata);
    // The record's index in the result of a row.
    std::size_t RecordOf(int row) const { return FRows[static_cast<std::size_t>(row)]; }
    const Ksef::TKsefInvoicesMetadata* Metadata() const { return FMetadata; }

    static constexpr int ColumnCount = 13;
    // The column's share of the list's width, its caption, alignment and the text of a record.
    static double WidthShare(int column);
    static QString Caption(int column);
    static Qt::Alignment Alignment(int column);
    static QString CellText(const Ksef::TKsefInvoicesMetadata& metadata, std::size_t record, int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Ksef::TKsefInvoicesMetadata* FMetadata = nullptr;
    std::vector<std::size_t> FRows;
};

} // namespace Ksefwindows
