#include "client/accountingdocs/vindication/VindicationPrintouts.h"

#include "client/commons/kinds/ClientKindTable.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/vindication/InterestNoteScript.h"
#include "client/printouts/vindication/ReminderScript.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/vindication/Reminder.h"

namespace Clientaccountingdocs {

void WriteReminderPrintout(const Gxdataspace::TReminder& reminder, Companysettings::TMySettings& settings,
                           std::vector<std::string>& markup)
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    const Docoutput::TInvoicePrintOptions options = Docoutput::InvoicePrintOptions(settings);
    Docoutput::TReminderScript script(sheets, options.GuiLanguage);
    script.SetPartyPrintSettings(options.Parties);
    script.SetDocument(reminder);
    script.SetTemplate(Clientcommons::KindTemplate(
        settings, static_cast<Protocol::TDocumentKind>(reminder.Header<"document_type">().GetValue())));
    script.Make(markup);
}

void WriteInterestNotePrintout(const Gxdataspace::TInterestNote& note, Companysettings::TMySettings& settings,
                               std::vector<std::string>& markup)
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    const Docoutput::TInvoicePrintOptions options = Docoutput::InvoicePrintOptions(settings);
    Docoutput::TInterestNoteScript script(sheets, options.GuiLanguage, options.PaymentTimingAsDate);
    script.SetPartyPrintSettings(options.Parties);
    script.SetDocument(note);
    script.SetTemplate(settings.InterestNoteTemplate());
    script.Make(markup);
}

} // namespace Clientaccountingdocs
