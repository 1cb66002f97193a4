/*
 * Answers small questions for an accounting note's editor from plain values alone: what a typed
 * amount means, how list positions map to stored modes, and which controls and actions are open.
 * The functions keep no state between calls, so the caller passes current facts each time.
 */
#include "client/accountingdocs/rules/AccountingNoteRules.h"

#include "client/accountingdocs/rules/PaymentEntryRules.h"

#include <algorithm>

namespace Clientaccountingdocs {

namespace {

constexpr int NoteHeadersCount = 3;

// True for an empty text as well, since all_of holds over an empty range.
bool IsBlankAmountText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

} // namespace

std::optional<Velmocommons::Currency> ReadRecordAmount(std::string_view text)
{
    // Blank has to be caught before parsing, so that a cleared cell means zero and not a refused
    // amount.
    if (IsBlankAmountText(text)) {
        return Velmocommons::Currency();
    }
    const std::optional<Velmocommons::Currency> amount = ReadTypedAmount(text);
    if (!amount) {
        return std::nullopt;
    }
    return amount->RoundedTo(2);
}

int HeadersOfIndex(int index)
{
    return index >= 0 && index < NoteHeadersCount ? index + 1 : static_cast<int>(TNoteHeaders::None);
}

std::optional<int> IndexOfHeaders(int mode)
{
    // Modes are one above their index: mode 3 gives index 2, while 0 and 4 give no index.
    if (mode < 1 || mode > NoteHeadersCount) {
        return std::nullopt;
    }
    return mode - 1;
}

TNoteAdvancedVisibility NoteAdvancedVisibility(bool recalcActive, bool renderRecalcTicked)
{
    return {.renderRecalc = recalcActive, .recalcVisibility = recalcActive && renderRecalcTicked};
}

bool MayDeleteRecords(int rowCount)
{
    return rowCount > 1;
}

bool RunsAutomaticPayment(bool stored, bool paymentsChanged)
{
    return !stored && !paymentsChanged;
}

TNotePaymentsControls NotePaymentsControls(bool keepRecords, int selectedPayments, Velmocommons::Currency remaining)
{
    // Comparing for inequality, not for greater than zero, keeps the full payment open for a
    // negative remainder.
    return {.payments = keepRecords,
            .editPayment = keepRecords && selectedPayments == 1,
            .deletePayments = keepRecords && selectedPayments > 0,
            .fullPayment = keepRecords && remaining != Velmocommons::Currency()};
}

} // namespace Clientaccountingdocs
