/*
 * Turns an invoice's payments into rows of the note and sums the interest of those rows.
 * AddInvoice settles first whether the amounts can be given in the note's currency, then which due
 * date applies, and only then adds rows. It copies the note's rate as it stands at that moment, so
 * the note's currency and rate must be set before the call.
 */
#include "shared/datamodel/interestnotes/InterestNoteRecordsList.h"

#include "shared/datacore/requests/Datacoreconst.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/OtherCurrencyAmount.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/payments/ActiveItemsSum.h"
#include "shared/datamodel/payments/OwnerWalk.h"
#include "shared/datamodel/vindication/LateInterest.h"

namespace Gxdataspace {

Velmocommons::Currency TInterestNoteRecordsList::GetInterestTotal() const
{
    return SumOverActiveItems(*this, [](const TInterestNoteRecord& record) { return record.GetInterest(); });
}

TInterestNote* TInterestNoteRecordsList::GetInterestNote() const
{
    return OwnerAt<TInterestNote>(*this, 2);
}

void TInterestNoteRecordsList::AddInvoice(const TBasicInvoice& invoice)
{
    const TInterestNote& note = *GetInterestNote();
    const std::uint32_t currency = note.Header<"base_currency">().GetValue();
    const bool sameCurrency = invoice.Header<"base_currency">().GetValue() == currency;
    // A foreign invoice passes only if it is recalculated into exactly the note's currency and the
    // recalculation is switched on. Leaving here adds no row.
    if (!sameCurrency && !(invoice.Header<"recalc_currency">().GetValue() == currency &&
                           invoice.Header<"recalc_between_currencies">().GetValue()))
        return;
    const Velmocommons::TDateTime issued = invoice.Header<"date_of_issue">().GetValue();
    const Velmocommons::TDateTime invoiceDue = invoice.GetPaymentDueDate();
    // With no due date the day of issue counts, so lateness can still be measured.
    const Velmocommons::TDateTime due = invoiceDue == Datacore::EmptyDate ? issued : invoiceDue;
    const auto addRecord = [&](Velmocommons::TDateTime paidOn, Velmocommons::Currency amount) {
        TInterestNoteRecord& record = *AddNew();
        record.SetInserted(true);
        record.Prop<"document_id">().SetValue(invoice.GetId());
        record.Prop<"document_type">().SetValue(invoice.Header<"document_type">().GetValue());
        record.Prop<"document_date">().SetValue(issued);
        record.Prop<"document_seq_no">().SetValue(invoice.Header<"serial_no">().GetValue());
        record.Prop<"payment_maturity">().SetValue(due);
        record.Prop<"payment_date">().SetValue(paidOn);
        record.Prop<"interest_rate">().SetValue(note.GetVindicationData()->Prop<"interest_rate">().GetValue());
        record.Prop<"amount">().SetValue(amount);
    };

    const TInvoicePaymentsList& payments = *invoice.GetPayments();
    // Payments that are all deleted count as none and lead here. Payments that were all on time do
    // not: they reach the loop and add nothing.
    if (!invoice.InvoiceData<"store_payment_information">().GetValue() || payments.CountNotDeleted() == 0) {
        addRecord(due, {});
        return;
    }
    for (int i = 0; const TPayment* payment = payments.GetVisibleItem(i); ++i) {
        const Velmocommons::TDateTime paidOn = payment->Prop<"date">().GetValue();
        const Velmocommons::Currency amount = payment->Prop<"amount">().GetValue();
        // For a due date of 10 March, a payment on the 10th is 0 days late and skipped, one on the
        // 20th is 10 days late and kept. Zero and negative amounts are dropped as well.
        if (DaysAfter(due, paidOn) > 0 && amount > Velmocommons::Currency())
            addRecord(paidOn, sameCurrency ? amount : AmountInOtherCurrency(amount, *invoice.GetBasicDocumentData()));
    }
}

} // namespace Gxdataspace
