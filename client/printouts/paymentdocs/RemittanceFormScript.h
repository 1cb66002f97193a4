#pragma once

#include "client/printouts/paymentdocs/PaymentDocScript.h"

#include <string>
#include <string_view>
#include <vector>

namespace Companysettings {
class TMySettings;
}
namespace Gxdataspace {
class TRemittanceForm;
} // namespace Gxdataspace

// The printout of a remittance form on the Polish bank form "Polecenie przelewu / wpłata
// gotówkowa" (150 x 106 mm): on plain paper the whole form twice on an A4 sheet, the bank's and the
// payer's slip, with dotted cut guides; on a prepared form only the data, once, where the company's
// settings place the form. A transfer prints the payer's account and crosses out "W", a cash
// payment the amount in words and crosses out "P"; a form for the post office leaves the payer out.
// The placeholders of the form are filled in one pass, so a value that reads as a placeholder is
// printed as typed. Each copy is a page of its own, in each document language. The form texts and
// the amount in words are Polish; the amount follows the document language. A sheet smaller than
// A4 leaves the output untouched. The form and the template are set before Make and outlive it.
// GUI thread (the language shells).
namespace Docoutput {

// Where the company prints its remittance forms (on plain paper, or on prepared forms whose outer
// frame's top-left corner lies at left, top mm) and how many copies of each.
struct TRemittancePlacement
{
    bool printOnForm = false;
    int left = 0;
    int top = 0;
    unsigned copies = 1; // 1 to 100; outside that the nearest
};

// The company's settings (SPECIALS RemittancePrintOnForm, RemittanceLeft, RemittanceTop,
// RemittanceCopyCount).
TRemittancePlacement RemittancePlacement(const Companysettings::TMySettings& settings);

class TRemittanceFormScript : public TPaymentDocScript
{
public:
    TRemittanceFormScript(const TSheetSizeSource& sheets, int guiLanguage);

    void SetDocument(const Gxdataspace::TRemittanceForm& document) { FDocument = &document; }
    void SetPlacement(const TRemittancePlacement& placement);
    void Make(std::vector<std::string>& output) override;

    // The ASCII digits of the text, in order.
    static std::string DigitsOnly(std::string_view text);

protected:
    void GenerateHeader() override;

private:
    void WriteBody();
    void WriteSlip(int top, bool lower);
    void WriteCutLines();
    std::string FilledForm(bool lower) const;

    const Gxdataspace::TRemittanceForm* FDocument = nullptr;
    bool FPrintOnForm = true;
    int FFormLeft = 7;
    int FFormTop = 2;
    unsigned FCopies = 1;
    unsigned FPageMiddle = 0;
    int FUpperSlipTop = 0;
    unsigned FLowerSlipBottom = 0;
    unsigned FSlipLeft = 0;
    unsigned FSlipRight = 0;
};

} // namespace Docoutput
