#pragma once

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

// What the saved accounting notes' list decides without Qt: which rows are overdue, what the payment
// cells of a note that keeps no payments and an empty due date show, the one fully-paid request
// over the selection and which commands are open. Any thread.
namespace Clientaccountingdocs {

// A note is overdue when it keeps its payments, something remains to pay, it has a due date and
// that date plus the allowed days is today or earlier (dates in whole days).
bool IsOverdueNote(bool storesPayments, Velmocommons::Currency remaining, Velmocommons::TDateTime dueDate,
                   std::uint32_t overdueDays, Velmocommons::TDateTime today);

// What a payment column's cell shows in place of its value.
enum class TNoteListCell {
    Value,
    // "-": the note keeps no payments (paid, remaining, the latest payment's date).
    Dash,
    // "n/a": the due date is empty.
    NotApplicable,
};
enum class TNoteListColumn { Other, DueDate, PaymentDate, Paid, Remaining };
TNoteListCell NoteListCell(TNoteListColumn column, bool storesPayments, bool emptyValue);

// The fields of the one request that marks the notes of the ids fully paid, in the given order,
// each with the notes' kind; empty without ids.
std::vector<std::pair<std::string, std::string>> MakeNotesFullyPaidFields(std::span<const std::uint32_t> ids,
                                                                          std::uint32_t kind);

struct TNoteListCommands
{
    bool clone = false;
    bool makeFullyPaid = false;
    bool printDocuments = false;
    bool operator==(const TNoteListCommands&) const = default;
};
TNoteListCommands NoteListCommands(int selectedCount, int rowCount);

} // namespace Clientaccountingdocs
