/*
 * Builds two invented documents in memory, a reminder and an interest note, and turns each into
 * printout markup so that a template can be previewed without stored data. Control runs from a
 * markup function to its sample builder, then to the shared filling step, and back to the print
 * script. The two samples share one date of issue, one rate and one invoice number, so that their
 * previews agree with each other. The script gets its document and template before it makes the
 * markup. The document lives in the markup function and is gone once the strings are returned.
 */
#include "client/accountingdocs/vindication/VindicationSamples.h"

#include "client/accountingdocs/paymentdocs/SampleParties.h"
#include "client/accountingdocs/vindication/VindicationDocumentBaseWnd.h"
#include "client/printouts/vindication/InterestNoteScript.h"
#include "client/printouts/vindication/ReminderScript.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/vindication/AppointedDate.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/printouts/templates/DocumentTemplate.h"

namespace Clientaccountingdocs {

namespace {

// A fraction, not a percentage: 0.13 is 13 %. It goes into the document and into its row alike, so
// the two cannot disagree.
constexpr double SampleRate = 0.13;

// Dereferences the result of the encoding without testing it, so pass only dates that exist in the
// calendar, as the constants here do.
Velmocommons::TDateTime Day(int year, int month, int day)
{
    return *Velmocommons::TryEncodeDate(year, month, day);
}

// What both samples share: the parties, the date, the currency, the mode of a rate per row and
// the template's texts.
void FillSampleDocument(Gxdataspace::TVindicationDocument& document, const std::string& number,
                        const Companysettings::TMySettings& settings,
                        const Docoutput::TDocumentTemplate& layout)
{
    document.Header<"serial_no">().SetValue(number);
    document.Header<"date_of_issue">().SetValue(Day(2012, 4, 15));
    document.Header<"base_currency">().SetValue(1u);
    FillSampleParties(document, settings);
    Gxdataspace::TVindicationDocumentData& data = *document.GetVindicationData();
    // With a rate per row, each builder must also set interest_rate on the record it adds; the
    // document's own rate below does not replace it.
    data.Prop<"interest_mode">().SetValue(Gxdataspace::InterestModeRowRate);
    data.Prop<"interest_rate">().SetValue(SampleRate);
    data.Prop<"fore_text">().SetValue(
        TVindicationDocumentBaseWnd::TemplateText(layout, Docoutput::diForeText));
    data.Prop<"after_text">().SetValue(
        TVindicationDocumentBaseWnd::TemplateText(layout, Docoutput::diAfterText));
}

} // namespace

std::unique_ptr<Gxdataspace::TReminder> ReminderSample(std::uint32_t kind,
                                                       const Companysettings::TMySettings& settings,
                                                       const Docoutput::TDocumentTemplate& layout)
{
    auto reminder = std::make_unique<Gxdataspace::TReminder>();
    // The kind is the caller's, so one builder serves both the reminder and the demand.
    reminder->Header<"document_type">().SetValue(kind);
    reminder->Header<"hide_serial_no">().SetValue(true);
    FillSampleDocument(*reminder, "PZ/1/2012", settings, layout);
    Gxdataspace::TAppointedDate& deadline = *reminder->GetAppointedDate();
    deadline.Prop<"timing">().SetValue(1u);
    deadline.Prop<"counter">().SetValue(7);
    Gxdataspace::TReminderRecord& record = *reminder->GetRecords()->AddNew();
    record.SetInserted(true);
    record.Prop<"document_seq_no">().SetValue("FV/1/2012");
    record.Prop<"document_date">().SetValue(Day(2012, 1, 20));
    // Scaled amounts carry four decimal places: 10000000 is 1000.00 and the 2500000 paid below is
    // 250.00, which leaves 750.00 outstanding.
    record.Prop<"total_amount">().SetValue(Velmocommons::Currency::FromScaled(10000000));
    record.Prop<"paid_amount">().SetValue(Velmocommons::Currency::FromScaled(2500000));
    record.Prop<"payment_maturity">().SetValue(Day(2012, 2, 10));
    record.Prop<"interest_rate">().SetValue(SampleRate);
    return reminder;
}

std::unique_ptr<Gxdataspace::TInterestNote> InterestNoteSample(const Companysettings::TMySettings& settings,
                                                               const Docoutput::TDocumentTemplate& layout)
{
    auto note = std::make_unique<Gxdataspace::TInterestNote>();
    FillSampleDocument(*note, "NO/1/2012", settings, layout);
    Gxdataspace::TPaymentTerms& terms = *note->GetPaymentTerms();
    terms.Prop<"timing">().SetValue(1u);
    terms.Prop<"counter">().SetValue(7);
    terms.Prop<"mode">().SetValue(Gxdataspace::PaymentFormTransfer);
    Gxdataspace::TInterestNoteRecord& record = *note->GetRecords()->AddNew();
    record.SetInserted(true);
    record.Prop<"document_seq_no">().SetValue("FV/1/2012");
    record.Prop<"document_date">().SetValue(Day(2012, 1, 20));
    // The amount here is the part that was paid late, 250.00, not the invoice's whole 1000.00. Due
    // on 2012-02-10 and paid on 2012-04-10, it was 60 days late, as February 2012 had 29 days.
    record.Prop<"amount">().SetValue(Velmocommons::Currency::FromScaled(2500000));
    record.Prop<"payment_maturity">().SetValue(Day(2012, 2, 10));
    record.Prop<"payment_date">().SetValue(Day(2012, 4, 10));
    record.Prop<"interest_rate">().SetValue(SampleRate);
    return note;
}

std::vector<std::string> ReminderSampleMarkup(std::uint32_t kind, const Companysettings::TMySettings& settings,
                                              const Docoutput::TDocumentTemplate& layout,
                                              const Docoutput::TSheetSizeSource& sheets, int guiLanguage)
{
    // Declared before the script, so it is destroyed after it and the reference handed to
    // SetDocument stays valid throughout.
    const std::unique_ptr<Gxdataspace::TReminder> reminder = ReminderSample(kind, settings, layout);
    Docoutput::TReminderScript script(sheets, guiLanguage);
    script.SetDocument(*reminder);
    script.SetTemplate(layout);
    std::vector<std::string> markup;
    script.Make(markup);
    return markup;
}

std::vector<std::string> InterestNoteSampleMarkup(const Companysettings::TMySettings& settings,
                                                  const Docoutput::TDocumentTemplate& layout,
                                                  const Docoutput::TSheetSizeSource& sheets, int guiLanguage)
{
    const std::unique_ptr<Gxdataspace::TInterestNote> note = InterestNoteSample(settings, layout);
    // Unlike the reminder's script, this one also takes the company's setting for showing the
    // payment term as a date.
    Docoutput::TInterestNoteScript script(sheets, guiLanguage, settings.PaymentTimingAsDate);
    script.SetDocument(*note);
    script.SetTemplate(layout);
    std::vector<std::string> markup;
    script.Make(markup);
    return markup;
}

} // namespace Clientaccountingdocs
