/*
 * Decides the state of the payments window from plain values: open commands, sum texts, and the
 * proposed mode, amount and date of a payment. The functions share no state and can be called in
 * any order; each result depends on the arguments alone.
 */
#include "client/sales/rules/InvoicePaymentsRules.h"

#include "shared/datamodel/documents/DocumentTypePredicates.h"

#include <algorithm>
#include <cmath>

namespace Clientsales {

namespace {

constexpr std::uint32_t ModeCash = 0;
constexpr std::uint32_t ModeTransfer = 1;
constexpr std::uint32_t ModePaidInCash = 2;
constexpr std::uint32_t ModePaidByTransfer = 3;
constexpr std::uint32_t ModeNone = 7;

} // namespace

TInvoicePaymentsControls InvoicePaymentsControls(const TInvoicePaymentsFacts& facts)
{
    const bool keep = facts.keepRecords;
    // Keeping records gates the commands on payments but not those on slips and forms. With two
    // payments selected, deletion is open and editing closed, since editing takes exactly one.
    return {
        .payments = keep,
        .fullPayment = keep && facts.remaining != Velmocommons::Currency(),
        .deletePayments = keep && facts.selectedPayments > 0,
        .receiptsOfPayments = keep && facts.selectedPayments > 0 && facts.receiptEditor,
        .editPayment = keep && facts.selectedPayments == 1,
        .fromSelectedReceipts = facts.selectedReceipts > 0,
        .editReceipt = facts.selectedReceipts == 1,
        .fromSelectedForms = facts.selectedForms > 0,
        .editForm = facts.selectedForms == 1,
        .addReceipts = facts.receiptEditor,
        .addForms = facts.formEditor,
    };
}

std::string PaymentSumText(const std::string& amount, const std::string& sign, const std::string& iso)
{
    std::string text = amount;
    // A sign made only of spaces counts as blank, so the ISO code is used.
    const std::string& suffix = sign.find_first_not_of(' ') != std::string::npos ? sign : iso;
    if (!suffix.empty())
        text += ' ' + suffix;
    return text;
}

std::uint32_t NewPaymentMode(std::optional<std::uint32_t> termsMode)
{
    if (!termsMode)
        return ModeNone;
    // Settled modes fold into their plain form: 2 gives 0 and 3 gives 1. Mode 6 stays 6, while 7
    // or 13 gives 7.
    switch (*termsMode) {
    case ModeCash:
    case ModePaidInCash:
        return ModeCash;
    case ModeTransfer:
    case ModePaidByTransfer:
        return ModeTransfer;
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        return *termsMode;
    default:
        return ModeNone;
    }
}

bool ReportedWithInvoice(bool paymentsOnInvoice, double invoiceDate, double paymentDate)
{
    // Whole days are compared, so an invoice at 100.2 and a payment at 100.9 fall on the same day
    // and the result is true.
    return paymentsOnInvoice && std::floor(invoiceDate) >= std::floor(paymentDate);
}

TPaymentOfSlips PaymentOfReceipts(const std::vector<TSelectedSlip>& slips, double now)
{
    TPaymentOfSlips payment;
    for (const TSelectedSlip& slip : slips) {
        payment.amount += slip.balance;
        // A slip without a date holds 0 and so loses to any later day.
        payment.date = std::max(payment.date, slip.date);
        if (!payment.remarks.empty())
            payment.remarks += ';';
        payment.remarks += slip.remarks;
    }
    // Also reached with no slips, which gives a zero amount dated now.
    if (payment.date == 0)
        payment.date = now;
    return payment;
}

TKeepRecordsStep KeepRecordsClicked(bool ticked, bool storedKeep, bool hasListedPayments)
{
    // Asking needs all three: the box is now unticked, the document stored it as ticked, and
    // payments are listed.
    return !ticked && storedKeep && hasListedPayments ? TKeepRecordsStep::AskThenClear : TKeepRecordsStep::Clear;
}

TPaymentsEntry PaymentsEntryOfKind(std::uint32_t kind)
{
    if (!Gxdataspace::DocumentTypeHasPayments(kind))
        return TPaymentsEntry::None;
    return Gxdataspace::DocumentTypeHasKsefFooter(kind) ? TPaymentsEntry::SettlementsMenu
                                                        : TPaymentsEntry::ExtrasButton;
}

} // namespace Clientsales
