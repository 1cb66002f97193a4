/*
 * Sets up an accounting note script from the note, the headers mode and the company's settings,
 * then lets it write the markup into the caller's vector. Nothing is kept between calls, so
 * settings changed in the meantime count from the next printout.
 */
#include "client/accountingdocs/accountingnotes/AccountingNotePrintout.h"

#include "client/printouts/accounting/AccountingNoteScript.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/foundation/translation/Languages.h"

namespace Clientaccountingdocs {

void WriteAccountingNotePrintout(const Gxdataspace::TAccountingNote& note, int headers,
                                 Companysettings::TMySettings& settings, std::vector<std::string>& markup)
{
    const Velmocommons::TLanguageRecord* shown = Velmocommons::GUILanguages().GetActive();
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    // With no active interface language the one stored in the settings stands in. The sheet source
    // is declared before the script and so outlives it.
    Docoutput::TAccountingNoteScript script(sheets, shown != nullptr ? shown->Code() : settings.GUILanguage,
                                            settings.PaymentTimingAsDate);
    script.SetPartyPrintSettings(Docoutput::PartyPrintSettings(settings));
    script.SetDocument(note);
    script.SetPrintMode(headers);
    script.SetTemplate(settings.AccountingNoteTemplate());
    // Make comes last, once the party settings, note, mode and template are all set.
    script.Make(markup);
}

} // namespace Clientaccountingdocs
