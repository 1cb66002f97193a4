#pragma once

#include "client/framework/languages/DocTranslation.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The translation editor's grid: line number, section or key, text. Only the text of a value row
// can be selected, and edited when the language may be edited. GUI thread only.
namespace Velmocommons {

class TDocTranslModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    enum TColumn { ColLine, ColName, ColValue, ColumnCount };

    void SetRows(std::vector<TRowData> rows, bool editable);
    const std::vector<TRowData>& Rows() const { return FRows; }
    void SetHeaderTexts(QStringList texts);
    bool IsCellLocked(int column, int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // A text was changed through the grid.
    void ValueEdited();

private:
    QVariant Text(const TRowData& row, int column) const;
    QVariant Foreground(const TRowData& row, int column) const;

    std::vector<TRowData> FRows;
    QStringList FHeaderTexts;
    bool FEditable = false;
};

} // namespace Velmocommons
