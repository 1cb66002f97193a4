/*
 * Points the base dialog at a row before showing it or taking the copy; PutBackCopy sets no row,
 * so it relies on an earlier DropCopy.
 */
#include "client/documents/dialogs/ItemTranslatedValuesWnd.h"

namespace Clientdocuments {

TItemTranslatedValuesWnd::TItemTranslatedValuesWnd(std::string section, QWidget* parent)
    : TTranslatedValuesBaseWnd(std::move(section), parent)
{
}

void TItemTranslatedValuesWnd::Edit(Listcontrols::TSmartListItem& row)
{
    Item = &row;
    exec();
}

void TItemTranslatedValuesWnd::DropCopy(Listcontrols::TSmartListItem* row)
{
    Item = row;
    MakeBackup();
}

void TItemTranslatedValuesWnd::PutBackCopy()
{
    CancelChanges();
}

} // namespace Clientdocuments
