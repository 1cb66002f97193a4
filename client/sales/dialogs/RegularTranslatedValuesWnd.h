#pragma once

#include "client/dictionaries/translations/TranslatedValuesBaseWnd.h"
#include "client/sales/dialogs/ItemTranslatedValues.h"

// An invoice item's name, description and unit per document language, edited in the translated
// values of the item's product copy, so that they go with the document and its printouts in those
// languages. The item options window keeps its copy from its opening (DropCopy) and puts it back
// when it is cancelled (PutBackCopy). Section [REGULARTRANSLATEDVALUESWND]. Made once by the items
// grid and kept; GUI thread only.
namespace Clientsales {

class TRegularTranslatedValuesWnd : public Clientdictionaries::TTranslatedValuesBaseWnd, public TItemTranslatedValues
{
    Q_OBJECT

public:
    explicit TRegularTranslatedValuesWnd(QWidget* parent = nullptr);

    Gxdataspace::TTranslatedValuesList* GetValuesList() override;

    void Edit(Listcontrols::TSmartListItem& row) override;
    void DropCopy(Listcontrols::TSmartListItem* row) override;
    void PutBackCopy() override;
};

} // namespace Clientsales
