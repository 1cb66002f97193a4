#pragma once

#include "client/framework/frames/choices/StaticCheckboxDictionaryFrame.h"

// The procedure markers one document item can carry for the tax register (WSTO_EE, IED, TT_D,
// I_42, I_63, B_SPV, B_SPV_DOSTAWA, B_MPV_PROWIZJA), each with its Polish description; the checked
// rows add up to the item's procedure bit set. GUI thread only.
namespace Clientdocuments {

class TInvoiceItemProceduresDictionaryFrame : public Velmocommons::TStaticCheckboxDictionaryFrame
{
    Q_OBJECT

public:
    explicit TInvoiceItemProceduresDictionaryFrame(QWidget* parent = nullptr);

protected:
    void FillItems() override;
};

} // namespace Clientdocuments
