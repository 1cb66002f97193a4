#pragma once

#include "client/printouts/invoice/InvoiceLikeScript.h"
#include "client/printouts/warehouse/GoodsNoteScript.h"

#include <string>

namespace Gxdataspace {
class TGoodsDispatchedNote;
} // namespace Gxdataspace

// The printout of a goods dispatched note (WZ) or its correction on the dispatched note's layout
// template (section GOODSDISPATCHEDNOTE): the customer's printed receiver in place of the
// recipient when it has one; the priced items with their totals row but without the summary by VAT
// rate, the currency line above them and the remarks below; the issuer's signature and the
// recipient's, with "Towar odebrałem" unless a correction. The pages and blocks as every goods note
// prints them (GoodsNoteScript.h). GUI thread.
namespace Docoutput {

class TGoodsDispatchedNoteScript : public TGoodsNoteScript<TInvoiceLikeScript, Gxdataspace::TGoodsDispatchedNote>
{
public:
    TGoodsDispatchedNoteScript(const TSheetSizeSource& sheets, int guiLanguage);

    std::string GenerateIssuerSignature() override;
    std::string GenerateRecipientSignature() override;
    // The items section writes its currency line itself.
    void GenerateCurrencyParagraph() override {}
    unsigned GetCalculationMode() const override;
    unsigned GetDiscountType() const override;

protected:
    void GeneratePage() override;
    // The customer's receiver when it is used and printed, else the customer.
    const Gxdataspace::TCustomer* PrintedRecipient() const override;

private:
    void GenerateItemsSection();
};

} // namespace Docoutput
