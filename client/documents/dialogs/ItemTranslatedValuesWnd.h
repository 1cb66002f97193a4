#pragma once

#include "client/dictionaries/translations/TranslatedValuesBaseWnd.h"
#include "client/documents/dialogs/ItemTranslatedValues.h"

// The base of the translated values dialogs the item options window opens for the row it edits:
// shows the dialog for that row, keeps a copy of the row's list from the options' opening
// (DropCopy) and puts it back when the options are cancelled (PutBackCopy). A subclass gives the
// row's list and its section. Made once by the items grid and kept; GUI thread only.
namespace Clientdocuments {

class TItemTranslatedValuesWnd : public Clientdictionaries::TTranslatedValuesBaseWnd, public TItemTranslatedValues
{
    Q_OBJECT

public:
    void Edit(Listcontrols::TSmartListItem& row) override;
    void DropCopy(Listcontrols::TSmartListItem* row) override;
    void PutBackCopy() override;

protected:
    TItemTranslatedValuesWnd(std::string section, QWidget* parent);
};

} // namespace Clientdocuments
