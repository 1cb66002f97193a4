#pragma once

#include "client/listcontrols/smartlist/SmartListEditDialog.h"

class QListWidget;

// The edit dialog of bit-set columns: the column's dictionary as a list with multiple selection,
// an entry selected when it shares a bit with the cell's value. OK stores 0, then adds the id of
// each selected entry in list order (a value change each time); "Anuluj" or Esc changes nothing.
// GUI thread only.
namespace Listcontrols {

class TSmartListMultiSelWnd : public TSmartListEditDialog
{
    Q_OBJECT

public:
    explicit TSmartListMultiSelWnd(QWidget* parent = nullptr);
    QListWidget* ListBox() const { return FListBox; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Confirm();

    QListWidget* FListBox;
};

} // namespace Listcontrols
