/*
 * Builds a fixed example note in memory and runs it through the accounting note script with a
 * layout supplied by the caller. The settings contribute the parties and the way payment timing is
 * shown, while the number, date, remarks and single row are constants. Each call makes a fresh
 * note, so changing one sample does not affect the next.
 */
#include "client/accountingdocs/accountingnotes/AccountingNoteSample.h"

#include "client/accountingdocs/paymentdocs/SampleParties.h"
#include "client/printouts/accounting/AccountingNoteScript.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/foundation/dates/DateTimeCore.h"

namespace Clientaccountingdocs {

namespace {

// The compensation payment form.
constexpr unsigned SampleSettlement = 6;

} // namespace

std::unique_ptr<Gxdataspace::TAccountingNote> AccountingNoteSample(const Companysettings::TMySettings& settings)
{
    auto note = std::make_unique<Gxdataspace::TAccountingNote>();
    note->Header<"serial_no">().SetValue("NKS/1/2012");
    // The optional is dereferenced unchecked because 15 April 2012 is a constant, valid date; a
    // changed constant must stay a real calendar day.
    note->Header<"date_of_issue">().SetValue(*Velmocommons::TryEncodeDate(2012, 4, 15));
    note->Header<"base_currency">().SetValue(1u);
    note->Header<"remarks">().SetValue("Tutaj wpisano uwagi do dokumentu");
    FillSampleParties(*note, settings);
    note->GetPaymentTerms()->Prop<"mode">().SetValue(SampleSettlement);
    Gxdataspace::TAccountingNoteRecord* row = note->GetRecords()->AddNew();
    row->SetInserted(true);
    row->Prop<"title">().SetValue("Analiza jakości");
    // The scaled amount counts ten-thousandths: 7500000 / 10000 = 750.00. Credit is not set, so
    // the row is a debit only.
    row->Prop<"debit">().SetValue(Velmocommons::Currency::FromScaled(7500000));
    return note;
}

// Takes the template as an argument instead of from the settings, so a layout still being designed
// can be shown before it is stored. The sheet source and language also come from the caller.
std::vector<std::string> AccountingNoteSampleMarkup(const Companysettings::TMySettings& settings,
                                                    const Docoutput::TDocumentTemplate& layout,
                                                    const Docoutput::TSheetSizeSource& sheets, int guiLanguage)
{
    const std::unique_ptr<Gxdataspace::TAccountingNote> note = AccountingNoteSample(settings);
    // The headers stay at the script's own: original and copy.
    Docoutput::TAccountingNoteScript script(sheets, guiLanguage, settings.PaymentTimingAsDate);
    // The note is held by this function until the markup is written, so it is there for the whole
    // of Make.
    script.SetDocument(*note);
    script.SetTemplate(layout);
    std::vector<std::string> markup;
    script.Make(markup);
    return markup;
}

} // namespace Clientaccountingdocs
