/*
 * Sets up the interest note script with the settings' options, the note and the template, then
 * lets it append its output to the caller's markup.
 */
#include "client/accountingdocs/vindicationlists/VindicationPrintouts.h"

#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/vindication/InterestNoteScript.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/companysettings/MySettings.h"

namespace Clientaccountingdocs {

void WriteInterestNotePrintout(const Gxdataspace::TInterestNote& note, Clientsettings::TMySettings& settings,
                               std::vector<std::string>& markup)
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    // Language and payment timing come from the invoice print options, so these settings are
    // shared with invoices; the template is the note's own.
    const Docoutput::TInvoicePrintOptions options = Docoutput::InvoicePrintOptions(settings);
    Docoutput::TInterestNoteScript script(sheets, options.GuiLanguage, options.PaymentTimingAsDate);
    script.SetDocument(note);
    script.SetTemplate(settings.InterestNoteTemplate());
    script.Make(markup);
}

} // namespace Clientaccountingdocs
