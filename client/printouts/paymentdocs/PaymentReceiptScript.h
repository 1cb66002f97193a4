#pragma once

#include "client/printouts/paymentdocs/PaymentDocScript.h"

#include <string>
#include <vector>

namespace Gxdataspace {
class TPaymentReceipt;
} // namespace Gxdataspace

// The printout of a cash slip, KP ("Dowód wpłaty") or KW ("Dowód wypłaty"), on one A4 sheet: the
// slip marked "ORYGINAŁ" in the upper half and "KOPIA" in the lower, a dotted cut line between
// them and the template's page footer under each; a second page in the second document language
// when the slip asks for it. The labels and the amount in words are Polish; the date and the
// amount follow the document language. A sheet smaller than A4 leaves the output untouched. The
// slip and the template are set before Make and outlive it; Make leaves the interface language
// active on every way out. GUI thread (the language shells).
namespace Docoutput {

class TPaymentReceiptScript : public TPaymentDocScript
{
public:
    TPaymentReceiptScript(const TSheetSizeSource& sheets, int guiLanguage);

    void SetDocument(const Gxdataspace::TPaymentReceipt& document) { FDocument = &document; }
    void SetMetrics() override;
    void Make(std::vector<std::string>& output) override;

private:
    bool PrepareLayout();
    void WriteBody();
    void WriteSlip(bool upper, unsigned half);
    void WriteCutLine(unsigned top);

    const Gxdataspace::TPaymentReceipt* FDocument = nullptr;
    std::string FHeadingFontAttrs;
    std::string FParagraphMarginAttr;
};

} // namespace Docoutput
