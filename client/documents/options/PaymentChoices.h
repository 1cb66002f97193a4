#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The payment frames' lists without widgets: which payment mode code each entry of the mode combos
// stands for, the timing entries, and which due-date controls a mode and timing show. The terms
// frame offers the same thirteen modes as the plain mode frame, mobile (12) included, so that terms
// holding 12 keep it through opening and saving. Plain data, any thread.
namespace Clientdocuments {

inline constexpr std::uint32_t PaymentModeSkip = 7;

// The mode codes in the order of the mode combos' entries (section PAYMENTMODEFRAME, key
// CBPaymentMode).
std::span<const std::uint32_t> PaymentModeEntries();
// The code of an entry; 7 (skip) for no entry (-1) or one outside the list.
std::uint32_t PaymentModeOfEntry(int entry);
// The entry of a code; none for a code the list lacks (above 12).
std::optional<int> EntryOfPaymentMode(std::uint32_t mode);

// The modes a recorded payment can have, in the order of the extended payment dialog's combo:
// skip (shown empty) first, no "paid in cash" (2) or "paid by transfer" (3).
struct TRecordedPaymentMode
{
    std::uint32_t mode;
    // Key of section PAYMENTMODEFRAME2 (the server keeps its own names in PAYMENTS); null for the
    // empty entry.
    const char* key;
};
std::span<const TRecordedPaymentMode> RecordedPaymentModes();

// The key of a mode's name in section PAYMENTMODEFRAME2; null for skip (7, shown empty) and unknown codes.
const char* PaymentModeNameKey(std::uint32_t mode);

// The columns of a document's payments list: date, amount, method, KSeF, down payment, remarks
// with the extended columns, else date, amount, remarks.
enum class TPaymentColumn { Date, Amount, Method, OnInvoice, Downpayment, Remarks };
enum class TPaymentColumnAlign { Left, Centre, Right };
struct TPaymentColumnPlan
{
    TPaymentColumn column;
    // Key of section PAYMENTSFRAME.
    const char* captionKey;
    // Share of the list's width, in per cent.
    int percent;
    TPaymentColumnAlign align;
};
std::span<const TPaymentColumnPlan> PaymentColumns(bool extended);

// Timing codes 0 date, 1 days, 2 weeks, 3 months are the entries of the timing combo.
// The code of an entry: 1-3 for entries 1-3, otherwise 0 (date).
std::uint32_t TimingOfEntry(int entry);
// The entry of a code 0-3; none for another code.
std::optional<int> EntryOfTiming(std::uint32_t timing);

// What the terms frame shows beside the mode combo.
struct TPaymentTermsLayout
{
    // The timing combo and its label; the mode combo is narrow when they show, wide otherwise.
    bool dueDate = false;
    // The counter edit with its up-down (days, weeks, months).
    bool counter = false;
    // The calendar button (a fixed date).
    bool calendar = false;
};
// Only cash (0) and bank transfer (1) fall due.
TPaymentTermsLayout PaymentTermsLayoutFor(std::uint32_t mode, std::uint32_t timing);

} // namespace Clientdocuments
