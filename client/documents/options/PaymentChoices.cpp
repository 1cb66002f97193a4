/*
 * Answers the payment frames' questions from constant tables and small range checks. Going from an
 * entry to a code falls back to a valid code, while going from a code to an entry gives nothing
 * for one it doesn't know. The spans returned view static arrays, so they stay valid for the whole
 * run.
 */
#include "client/documents/options/PaymentChoices.h"

#include <algorithm>
#include <array>

namespace Clientdocuments {

namespace {

// The position is the entry and the value is the code, so the order must match the combo's texts:
// entry 5 is mode 8, and mode 7 comes last at entry 12.
constexpr std::array<std::uint32_t, 13> ModeEntries{0, 1, 2, 3, 4, 8, 9, 10, 5, 6, 11, 12, 7};

constexpr std::array<TRecordedPaymentMode, 11> RecordedModes{{
    {7, nullptr},
    {0, "Cash"},
    {1, "Transfer"},
    {4, "CreditCard"},
    {5, "CashOnDelivery"},
    {6, "Compensation"},
    {8, "Voucher"},
    {9, "Cheque"},
    {10, "Credit"},
    {11, "Online"},
    {12, "Mobile"},
}};

constexpr std::uint32_t LastTiming = 3;

// By mode 0-12.
constexpr std::array<const char*, 13> ModeNameKeys{
    "Cash",    "Transfer", "PaidInCash", "PaidByTransfer", "CreditCard", "CashOnDelivery", "Compensation",
    nullptr,   "Voucher",  "Cheque",     "Credit",         "Online",     "Mobile"};

// The shares add up to 95, not 100: 15 + 15 + 20 + 12 + 12 + 21.
constexpr TPaymentColumnPlan ExtendedColumns[] = {
    {TPaymentColumn::Date, "DateCol", 15, TPaymentColumnAlign::Centre},
    {TPaymentColumn::Amount, "AmountCol", 15, TPaymentColumnAlign::Right},
    {TPaymentColumn::Method, "ModeCol", 20, TPaymentColumnAlign::Centre},
    {TPaymentColumn::OnInvoice, "OnInvoiceCol", 12, TPaymentColumnAlign::Centre},
    {TPaymentColumn::Downpayment, "DownpaymentCol", 12, TPaymentColumnAlign::Centre},
    {TPaymentColumn::Remarks, "RemarksCol", 21, TPaymentColumnAlign::Left},
};

constexpr TPaymentColumnPlan SimpleColumns[] = {
    {TPaymentColumn::Date, "DateCol", 20, TPaymentColumnAlign::Centre},
    {TPaymentColumn::Amount, "AmountCol", 20, TPaymentColumnAlign::Right},
    {TPaymentColumn::Remarks, "RemarksCol", 40, TPaymentColumnAlign::Left},
};

} // namespace

std::span<const std::uint32_t> PaymentModeEntries()
{
    return ModeEntries;
}

std::uint32_t PaymentModeOfEntry(int entry)
{
    // Checked while still signed: the cast below would turn -1 into a huge index.
    if (entry < 0 || entry >= static_cast<int>(ModeEntries.size()))
        return PaymentModeSkip;
    return ModeEntries[static_cast<std::size_t>(entry)];
}

std::optional<int> EntryOfPaymentMode(std::uint32_t mode)
{
    const auto found = std::find(ModeEntries.begin(), ModeEntries.end(), mode);
    if (found == ModeEntries.end())
        return std::nullopt;
    return static_cast<int>(found - ModeEntries.begin());
}

std::span<const TRecordedPaymentMode> RecordedPaymentModes()
{
    return RecordedModes;
}

const char* PaymentModeNameKey(std::uint32_t mode)
{
    return mode < ModeNameKeys.size() ? ModeNameKeys[mode] : nullptr;
}

std::span<const TPaymentColumnPlan> PaymentColumns(bool extended)
{
    if (extended)
        return ExtendedColumns;
    return SimpleColumns;
}

std::uint32_t TimingOfEntry(int entry)
{
    return entry >= 1 && entry <= static_cast<int>(LastTiming) ? static_cast<std::uint32_t>(entry) : 0;
}

std::optional<int> EntryOfTiming(std::uint32_t timing)
{
    if (timing > LastTiming)
        return std::nullopt;
    return static_cast<int>(timing);
}

TPaymentTermsLayout PaymentTermsLayoutFor(std::uint32_t mode, std::uint32_t timing)
{
    TPaymentTermsLayout layout;
    if (mode != 0 && mode != 1)
        return layout;
    layout.dueDate = true;
    // Timing 0 shows the calendar; a different one, even above 3, shows the counter, so the two
    // never show together.
    layout.calendar = timing == 0;
    layout.counter = !layout.calendar;
    return layout;
}

} // namespace Clientdocuments
