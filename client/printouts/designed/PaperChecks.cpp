/*
 * Decides from a table of rules whether the sheet is large enough for a document family and picks
 * the message when it is not. CheckPaperSize calls PaperSizeError, which finds the rule, tests the
 * sheet and takes the text from the interface language or else from the table. An empty message
 * means that the paper fits, so the text itself carries the verdict between the two.
 */
#include "client/printouts/designed/PaperChecks.h"

#include "client/render/scripts/PageDimensions.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <iterator>

namespace Docoutput {

namespace {

struct TPaperRule
{
    TPaperFamily Family;
    bool NeedsA4; // else A5
    const char* Key;
    const char* Polish;
};

constexpr TPaperRule PaperRules[] = {
    {TPaperFamily::Invoice, false, "ErrorInvoicePaperSize",
     "Aby wydrukować fakturę lub rachunek należy wybrać rozmiar papieru nie mniejszy niż A5."},
    {TPaperFamily::Vindication, false, "ErrorVindicationPaperSize",
     "Aby wydrukować dokument windykacyjny należy wybrać rozmiar papieru nie mniejszy niż A5."},
    {TPaperFamily::AccountingNote, false, "ErrorAccountingNotePaperSize",
     "Aby wydrukować notę księgową należy wybrać rozmiar papieru nie mniejszy niż A5."},
    {TPaperFamily::InventoryDocument, false, "ErrorInventoryDocumentPaperSize",
     "Aby wydrukować dokument magazynowy należy wybrać rozmiar papieru nie mniejszy niż A5."},
    {TPaperFamily::Slip, true, "ErrorSlipPaperSize",
     "Aby wydrukować pokwitowanie KP lub KW albo formularz przelewu, należy wybrać rozmiar papieru nie "
     "mniejszy niż A4."},
    {TPaperFamily::StockTaking, true, "ErrorStockTakingPaperSize",
     "Aby wydrukować dokument inwentaryzacji należy wybrać rozmiar papieru nie mniejszy niż A4."},
};

// A family without a row gets the first row, so the order of PaperRules matters: putting another
// row before Invoice changes this fallback.
const TPaperRule& RuleOf(TPaperFamily family)
{
    for (const TPaperRule& rule : PaperRules) {
        if (rule.Family == family) {
            return rule;
        }
    }
    return PaperRules[0];
}

} // namespace

std::string PaperSizeError(TPaperFamily family, const TSheetSizeSource& sheets)
{
    const TPaperRule& rule = RuleOf(family);
    if (rule.NeedsA4 ? IsPaperA4(sheets) : IsPaperA5(sheets)) {
        return {};
    }
    // An empty translation counts as a missing one: returned as it is, it would read as paper that
    // fits.
    if (std::optional<std::string> text = Velmocommons::GTL_FindText("ERRORS", rule.Key);
        text && !text->empty()) {
        return *text;
    }
    return rule.Polish;
}

bool CheckPaperSize(TPaperFamily family, const TSheetSizeSource& sheets, const TShowError& showError)
{
    const std::string error = PaperSizeError(family, sheets);
    if (error.empty()) {
        return true;
    }
    // Calling an empty std::function throws, so without a callback the check fails silently.
    if (showError) {
        showError(error);
    }
    return false;
}

} // namespace Docoutput
