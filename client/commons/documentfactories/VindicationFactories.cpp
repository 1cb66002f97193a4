/*
 * Builds reminders, interest notes and accounting notes from the company's settings and opens them
 * in the modal editor. The prepare functions fill a document in place: seller steps first, then
 * the defaults of its class, with the recipient applied after them. The new functions create the
 * document on the stack, prepare it and return the editor's id. The clone functions by id load the
 * saved source and pass it to the matching object variant, which edits a copy without number and
 * issued today. A source is not changed, and the settings are reached through the context.
 */
#include "client/commons/documentfactories/VindicationFactories.h"

#include "client/commons/documentfactories/DocumentSteps.h"
#include "client/commons/factories/CurrencyDefaults.h"
#include "client/commons/factories/DocumentDefaults.h"
#include "client/commons/kinds/ClientKindTable.h"
#include "shared/printouts/templates/DocumentTemplate.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/vindication/AppointedDate.h"
#include "shared/datamodel/vindication/ReminderRecord.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientcommons {

using Protocol::TDocumentKind;

using namespace Gxdataspace;

namespace {

// Gives a copy of the block's text, or an empty string when the layout has no block of that type,
// so a company layout without such a block simply yields a document without that text.
std::string TemplateText(const Docoutput::TDocumentTemplate& layout, Docoutput::TDocItemType item)
{
    const Docoutput::TDocumentTemplateItem* block = layout.FindItem(item);
    return block != nullptr ? block->Text : std::string();
}

// The vindication values both reminders and interest notes take: place, interest and the texts
// around the table from the kind's layout.
void PrepareVindication(TVindicationDocument& document, const Docoutput::TDocumentTemplate& layout,
                        const Companysettings::TMySettings& settings)
{
    // This is the starting value for both classes. PrepareReminder replaces it when the reminder
    // is made for an invoice, so that step has to run after this one.
    document.Header<"base_currency">().SetValue(TBasicDocument::HomeCurrency);
    document.Header<"place_of_issue">().SetValue(settings.VindicationPlaceOfIssue);
    TVindicationDocumentData& data = *document.GetVindicationData();
    data.Prop<"interest_mode">().SetValue(Unsigned(settings.VindicationInterestMode));
    data.Prop<"interest_rate">().SetValue(settings.VindicationSingleInterestRate);
    data.Prop<"fore_text">().SetValue(TemplateText(layout, Docoutput::diForeText));
    data.Prop<"after_text">().SetValue(TemplateText(layout, Docoutput::diAfterText));
}

void SetPaymentTerms(TPaymentTerms* terms, std::int32_t mode, std::int32_t timing, std::int32_t counter)
{
    // A document without payment terms is left as it is.
    if (terms == nullptr) {
        return;
    }
    terms->Prop<"mode">().SetValue(Unsigned(mode));
    terms->Prop<"timing">().SetValue(Unsigned(timing));
    terms->Prop<"counter">().SetValue(counter);
}

// The reset every cloned vindication or accounting document gets.
template <class TDocument> std::unique_ptr<TDocument> CopyWithoutNumber(const TDocument& source)
{
    // The reset is applied to the copy, so the source keeps its number and its date of issue.
    std::unique_ptr<TDocument> copy = CopyAsNew(source);
    ClearNumberIssueToday(*copy);
    return copy;
}

} // namespace

void PrepareReminder(TReminder& reminder, const TCustomer* party, const TBasicInvoice* invoice,
                     const TFactoryContext& context)
{
    Companysettings::TMySettings& settings = context.settings;
    ApplySellerSteps(reminder, context);
    // A reminder may come without an appointed date, and then the two settings are not used.
    if (TAppointedDate* appointed = reminder.GetAppointedDate()) {
        appointed->Prop<"timing">().SetValue(Unsigned(settings.ReminderAppointedDateTiming));
        appointed->Prop<"counter">().SetValue(settings.ReminderAppointedDateCounter);
    }
    reminder.GetReminderData()->Prop<"requested_payment_date_mode">().SetValue(
        Unsigned(settings.ReminderRequestedPaymentDateMode));
    reminder.Header<"hide_serial_no">().SetValue(settings.ReminderHideSerialNo);
    // The kind picks the layout the texts are taken from, 14 the reminder's and 15 the demand's.
    // It must therefore be in the header before this function is called, as NewReminder does.
    const auto kind = static_cast<TDocumentKind>(reminder.Header<"document_type">().GetValue());
    PrepareVindication(reminder, KindTemplate(settings, kind), settings);
    ApplyDefaultRemarks(reminder, settings);
    ApplyRecipient(reminder, party, context);
    // Without an invoice the reminder gets no row and stays in the home currency.
    if (invoice != nullptr && reminder.GetRecords() != nullptr) {
        if (TReminderRecord* row = reminder.GetRecords()->AddNew()) {
            row->FillFromInvoice(*invoice, reminder);
            row->SetInserted(true);
            // Replaces the home currency set by PrepareVindication. Moved above that call, the
            // invoice's currency would be lost.
            reminder.Header<"base_currency">().SetValue(invoice->Header<"base_currency">().GetValue());
        }
    }
}

std::uint32_t NewReminder(TDocumentType kind, const TCustomer* party, const TBasicInvoice* invoice,
                          const TFactoryContext& context)
{
    TReminder reminder;
    // Set ahead of PrepareReminder, which reads it to choose the layout.
    reminder.Header<"document_type">().SetValue(kind);
    PrepareReminder(reminder, party, invoice, context);
    return EditObjectModal(context.editor, reminder);
}

std::uint32_t CloneReminderObject(const TReminder& source, TDocumentType& kind, const TFactoryContext& context)
{
    std::unique_ptr<TReminder> copy = CopyWithoutNumber(source);
    // A cancelled window returns before the write-back, so the caller's kind is unchanged. With
    // kind 14 and a copy switched to 15 in the window, a save gives 15 and a cancel leaves 14.
    if (!context.editor.EditModal(*copy, TEditMode::SaveAsNew)) {
        return 0;
    }
    kind = copy->Header<"document_type">().GetValue();
    return copy->GetId();
}

std::uint32_t CloneReminder(std::uint32_t id, TDocumentType& kind, const TFactoryContext& context)
{
    // The lambda captures kind by reference, so the kind written by CloneReminderObject reaches
    // this function's caller.
    return CloneSaved<TReminder>(
        context, id, [&](const TReminder& source) { return CloneReminderObject(source, kind, context); });
}

void PrepareInterestNote(TInterestNote& note, const TCustomer* party, const TFactoryContext& context)
{
    Companysettings::TMySettings& settings = context.settings;
    ApplySellerSteps(note, context);
    note.GetInterestNoteData()->Prop<"store_payment_information">().SetValue(settings.StorePaymentInformation);
    // Interest notes have payment settings of their own. Accounting notes use the company's
    // general ones.
    SetPaymentTerms(note.GetPaymentTerms(), settings.InterestNotePaymentMode, settings.InterestNotePaymentTiming,
                    settings.InterestNotePaymentCounter);
    PrepareVindication(note, settings.InterestNoteTemplate(), settings);
    ApplyDefaultRemarks(note, settings);
    ApplyRecipient(note, party, context);
}

std::uint32_t NewInterestNote(const TCustomer* party, const TFactoryContext& context)
{
    TInterestNote note;
    PrepareInterestNote(note, party, context);
    return EditObjectModal(context.editor, note);
}

std::uint32_t CloneInterestNoteObject(const TInterestNote& source, const TFactoryContext& context)
{
    // The temporary copy lives until the end of the full expression, so it outlasts the modal
    // window. The id is returned by value.
    return EditObjectModal(context.editor, *CopyWithoutNumber(source));
}

std::uint32_t CloneInterestNote(std::uint32_t id, const TFactoryContext& context)
{
    return CloneSaved<TInterestNote>(
        context, id, [&](const TInterestNote& source) { return CloneInterestNoteObject(source, context); });
}

void PrepareAccountingNote(TAccountingNote& note, const TCustomer* party, const TFactoryContext& context)
{
    Companysettings::TMySettings& settings = context.settings;
    ApplySellerSteps(note, context);
    // The currency comes from the settings here, where reminders and interest notes start from the
    // home currency.
    ApplyBaseCurrency(note, Unsigned(settings.Currency), context.currencies);
    // Fixed at 0 whatever the settings say.
    note.Header<"language">().SetValue(0u);
    note.GetAccountingNoteData()->Prop<"store_payment_information">().SetValue(settings.StorePaymentInformation);
    SetPaymentTerms(note.GetPaymentTerms(), settings.PaymentMode, settings.PaymentTiming, settings.PaymentTimingCount);
    note.Header<"place_of_issue">().SetValue(settings.PlaceOfIssue);
    ApplyDefaultRemarks(note, settings);
    if (note.GetRecords() != nullptr) {
        // When no row can be added the note is still prepared, just without one. Marking the row
        // as inserted makes it count as new.
        if (Datacore::TBasicDataObject* row = note.GetRecords()->AddNew()) {
            row->SetInserted(true);
        }
    }
    ApplyRecipient(note, party, context);
}

std::uint32_t NewAccountingNote(const TCustomer* party, const TFactoryContext& context)
{
    TAccountingNote note;
    PrepareAccountingNote(note, party, context);
    return EditObjectModal(context.editor, note);
}

std::uint32_t CloneAccountingNoteObject(const TAccountingNote& source, const TFactoryContext& context)
{
    // As with interest notes, the unnamed copy is destroyed only after the editor has returned.
    return EditObjectModal(context.editor, *CopyWithoutNumber(source));
}

std::uint32_t CloneAccountingNote(std::uint32_t id, const TFactoryContext& context)
{
    return CloneSaved<TAccountingNote>(context, id, [&](const TAccountingNote& source) {
        return CloneAccountingNoteObject(source, context);
    });
}

} // namespace Clientcommons
