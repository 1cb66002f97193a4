#pragma once

#include "client/dictionaries/translations/TranslatedValuesBaseWnd.h"

// The reason of one charge or deduction per document language, edited in the settlement's own
// list, which goes with the invoice and its printouts in those languages. The reason cell's edit
// button of the settlements frame opens it on the cell's row. Section
// [SETTLEMENTTRANSLATEDVALUESWND]. Made once by the settlements window and kept; GUI thread only.
namespace Clientsales {

class TSettlementTranslatedValuesWnd : public Clientdictionaries::TTranslatedValuesBaseWnd
{
    Q_OBJECT

public:
    explicit TSettlementTranslatedValuesWnd(QWidget* parent = nullptr);

    // The translations of the settlement of the edited row.
    Gxdataspace::TTranslatedValuesList* GetValuesList() override;
};

} // namespace Clientsales
