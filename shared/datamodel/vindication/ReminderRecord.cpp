/*
 * Holds one invoice's figures and works out what is late on it. FillFromInvoice copies the amounts
 * in the reminder's currency. The getters then derive the outstanding amount, days overdue and
 * interest on each call from those columns and the reminder's header, so a changed date of issue
 * shows at once.
 */
#include "shared/datamodel/vindication/ReminderRecord.h"

#include "shared/datacore/requests/Datacoreconst.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/OtherCurrencyAmount.h"
#include "shared/datamodel/payments/OwnerWalk.h"
#include "shared/datamodel/vindication/LateInterest.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/foundation/dates/DateUtils.h"

#include <cmath>

namespace Gxdataspace {

TReminderRecord::TReminderRecord(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                 bool referential)
    : TVindicationRecord(owner, linkColumn, light, referential)
{
    const Velmocommons::TDateTime today = std::floor(Velmocommons::Now());
    Prop<"document_date">().SetValue(today);
    Prop<"payment_maturity">().SetValue(today);
}

TReminder* TReminderRecord::GetReminder() const
{
    // Three owners up: the records list, the TReminderData, the TReminder.
    return OwnerAt<TReminder>(*this, 3);
}

Velmocommons::Currency TReminderRecord::GetOutstandingAmount() const
{
    return Prop<"total_amount">().GetValue() - Prop<"paid_amount">().GetValue();
}

Velmocommons::Currency TReminderRecord::GetOverdueAmount() const
{
    // An invoice due on the very date of issue has 0 days overdue and counts as nothing here,
    // though it is still outstanding.
    return GetDaysOverdue() >= 1 ? GetOutstandingAmount() : Velmocommons::Currency();
}

Velmocommons::Currency TReminderRecord::GetInterest() const
{
    const TReminder& reminder = *GetReminder();
    // The kind decides before any rate is looked at, so a kind 14 reminder charges nothing
    // whatever its interest mode.
    if (reminder.Header<"document_type">().GetValue() == KindReminder)
        return {};
    // The row's own rate goes along in every case; LateInterest ignores it in modes 1 and 3.
    return LateInterest(*reminder.GetVindicationData(), Prop<"interest_rate">().GetValue(), GetOutstandingAmount(),
                        Prop<"payment_maturity">().GetValue(), reminder.Header<"date_of_issue">().GetValue());
}

int TReminderRecord::GetDaysOverdue() const
{
    return DaysAfter(Prop<"payment_maturity">().GetValue(), GetReminder()->Header<"date_of_issue">().GetValue());
}

void TReminderRecord::FillFromInvoice(const TBasicInvoice& invoice, const TReminder& reminder,
                                      std::optional<Velmocommons::Currency> remaining)
{
    const std::uint32_t currency = reminder.Header<"base_currency">().GetValue();
    const bool sameCurrency = invoice.Header<"base_currency">().GetValue() == currency;
    // A foreign invoice is usable only if it is recalculated into the reminder's currency and that
    // recalculation is switched on. The return comes before the first write, so a refused invoice
    // leaves no half-filled row.
    if (!sameCurrency && !(invoice.Header<"recalc_currency">().GetValue() == currency &&
                           invoice.Header<"recalc_between_currencies">().GetValue()))
        return;
    Prop<"document_id">().SetValue(invoice.GetId());
    Prop<"document_type">().SetValue(invoice.Header<"document_type">().GetValue());
    Prop<"document_seq_no">().SetValue(invoice.Header<"serial_no">().GetValue());
    Prop<"document_date">().SetValue(invoice.Header<"date_of_issue">().GetValue());
    const Velmocommons::Currency paid = invoice.GetPayments()->GetPaidAmount();
    // Total and paid amount must both pass through this conversion or its equivalent, because
    // GetOutstandingAmount subtracts one from the other.
    const auto inReminderCurrency = [&](Velmocommons::Currency amount) {
        return sameCurrency ? amount : AmountInOtherCurrency(amount, *invoice.GetBasicDocumentData());
    };
    // An invoice of 1000 corrected by -200 with 300 paid has 500 remaining: the total becomes 300
    // + 500 = 800, and 800 less the 300 paid gives the 500 back as outstanding.
    if (remaining)
        Prop<"total_amount">().SetValue(inReminderCurrency(paid + *remaining));
    else
        Prop<"total_amount">().SetValue(sameCurrency ? invoice.GetSignedAmountDue()
                                                     : invoice.GetSignedConvertedAmountDue());
    // An invoice without a due date counts as due on its day of issue, so its days overdue run
    // from there.
    const Velmocommons::TDateTime due = invoice.GetPaymentDueDate();
    Prop<"payment_maturity">().SetValue(due == Datacore::EmptyDate ? invoice.Header<"date_of_issue">().GetValue()
                                                                   : due);
    Prop<"paid_amount">().SetValue(inReminderCurrency(paid));
    // Starts the row at the document's rate; in mode 2 interest is charged at this row value.
    // Reading it needs a reminder that is not light, as the vindication data is null there.
    Prop<"interest_rate">().SetValue(reminder.GetVindicationData()->Prop<"interest_rate">().GetValue());
}

} // namespace Gxdataspace
