#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the invoice payments window decides: which of its commands are open, the texts of the paid
// and remaining sums, what a new payment is proposed with, the payment made of selected cash slips
// or transfer forms, what a click on the keep-records box does and how the invoice window offers the
// payments. No Qt; any thread; no failures.
namespace Clientsales {

struct TInvoicePaymentsFacts
{
    bool keepRecords = false;
    int selectedPayments = 0;
    Velmocommons::Currency remaining{};
    int selectedReceipts = 0;
    int selectedForms = 0;
    // Whether the program has an editor of cash slips and of transfer forms.
    bool receiptEditor = true;
    bool formEditor = true;
};

struct TInvoicePaymentsControls
{
    // The payments list, the add command and the two sums.
    bool payments = false;
    bool fullPayment = false;
    // Deletion of the selected payments; slips made of them.
    bool deletePayments = false;
    bool receiptsOfPayments = false;
    bool editPayment = false;
    // Payment of the selected slips and their deletion; editing one.
    bool fromSelectedReceipts = false;
    bool editReceipt = false;
    bool fromSelectedForms = false;
    bool editForm = false;
    // New slips and new transfer forms.
    bool addReceipts = false;
    bool addForms = false;

    bool operator==(const TInvoicePaymentsControls&) const = default;
};

TInvoicePaymentsControls InvoicePaymentsControls(const TInvoicePaymentsFacts& facts);

// The amount's text, then the currency's sign, or its ISO code when the sign is blank; the number
// alone for a currency not found (both empty).
std::string PaymentSumText(const std::string& amount, const std::string& sign, const std::string& iso);

// The payment mode a new payment is proposed with, from the sale document's payment terms mode
// (none for other documents): cash and paid in cash give cash, transfer and paid by transfer give
// transfer, the other named forms stay, anything else gives none (7).
std::uint32_t NewPaymentMode(std::optional<std::uint32_t> termsMode);

// A new payment is reported with the invoice when the settings ask and the invoice is not dated
// before the payment's day; dates are day numbers (fractions ignored).
bool ReportedWithInvoice(bool paymentsOnInvoice, double invoiceDate, double paymentDate);

struct TSelectedSlip
{
    // Positive for money in (KP, incoming transfer), negative for money out.
    Velmocommons::Currency balance;
    // 0 when the slip has no date.
    double date = 0;
    std::string remarks;
};

struct TPaymentOfSlips
{
    Velmocommons::Currency amount;
    double date = 0;
    std::string remarks;
};

// The payment of the selected cash slips in list order: their balances summed, dated the latest of
// their dates (now when none has one), their remarks joined with ";".
TPaymentOfSlips PaymentOfReceipts(const std::vector<TSelectedSlip>& slips, double now);

enum class TKeepRecordsStep {
    // Ask first; Yes clears the payments, No ticks the box again.
    AskThenClear,
    // Store the box's state and mark every payment deleted.
    Clear,
};

// Every change of the box clears the payments, so that a list kept while the box was off is never
// stored unseen; unticking asks first when the document keeps records and some are listed.
TKeepRecordsStep KeepRecordsClicked(bool ticked, bool storedKeep, bool hasListedPayments);

enum class TPaymentsEntry {
    None,
    // Its own button: kinds with payments and no KSeF footer.
    ExtrasButton,
    // An item of the settlements menu: kinds with a KSeF footer.
    SettlementsMenu,
};

TPaymentsEntry PaymentsEntryOfKind(std::uint32_t kind);

} // namespace Clientsales
