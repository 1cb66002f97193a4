#pragma once

#include "client/listcontrols/smartlist/SmartListDictionary.h"
#include "client/listcontrols/smartlist/SmartListTypes.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The columns of a smart list: what each cell of a row holds, how it is edited and shown. The edit
// settings (EditMode, Digits, Editable, ShowEditButton, EditDialog, EditButtonPicture) are copied
// into each cell when its item is made: set them before adding items. Widths are in pixels. The
// setters that change the header or the rows tell the view. GUI thread only.
namespace Listcontrols {

class TSmartListView;
class TSmartListEditDialog;

class TSmartListColumn
{
public:
    explicit TSmartListColumn(TSmartListView& view) : FView(view) {}

    TDataType DataType() const { return FDataType; }
    // A bit set becomes read-only and edited through the view's multi-selection window.
    void SetDataType(TDataType value);
    int Width() const { return FWidth; }
    void SetWidth(int value);
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment value);
    const QString& Caption() const { return FCaption; }
    // Ignored for the check column, whose header carries the check box.
    void SetCaption(const QString& value);

    int Index() const;
    // The sum of the widths of the columns before it.
    int Left() const;
    bool IsInView() const;
    void ScrollIntoView();
    void Delete();
    TSmartListView& View() const { return FView; }

    TEditMode EditMode = emEdit;
    // Decimals of floats and money; negative: as many as the value needs.
    int Digits = 2;
    bool Editable = true;
    bool ShowEditButton = false;
    TSmartListEditDialog* EditDialog = nullptr;
    int EditButtonPicture = -1;
    int Tag = 0;
    // Rows of a combo box's drop-down; negative: the platform's default.
    int DropDownCount = -1;
    TSmartListDictionary Dictionary;
    // The choices of a text column in combo mode.
    QStringList StringValues;

private:
    TSmartListView& FView;
    TDataType FDataType = dtStr;
    int FWidth = 50;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    QString FCaption;
};

class TSmartListColumns
{
public:
    explicit TSmartListColumns(TSmartListView& view) : FView(view) {}

    int Count() const { return static_cast<int>(FColumns.size()); }
    TSmartListColumn& GetColumns(int index) const { return *FColumns.at(index); }
    int TotalWidth() const;
    int HeaderHeight() const;
    // The first check column, or none.
    TSmartListColumn* CheckColumn() const;
    int IndexOf(const TSmartListColumn& column) const;

    // Appends a column; every item gets an empty value for it.
    TSmartListColumn& Add();
    // Removes the column and its value from every item.
    void Delete(TSmartListColumn& column);
    // Clears the items first, then the columns.
    void Clear();

private:
    TSmartListView& FView;
    std::vector<std::unique_ptr<TSmartListColumn>> FColumns;
};

} // namespace Listcontrols
