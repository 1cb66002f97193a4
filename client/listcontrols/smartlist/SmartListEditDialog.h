#pragma once

#include <QDialog>

// The base of the dialogs that a smart list cell's edit button opens: the cell sets Item and
// Column, then shows the dialog modally. GUI thread only.
namespace Listcontrols {

class TSmartListItem;
class TSmartListColumn;

class TSmartListEditDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    TSmartListItem* Item = nullptr;
    TSmartListColumn* Column = nullptr;
};

} // namespace Listcontrols
