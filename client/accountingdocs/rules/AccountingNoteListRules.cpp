/*
 * Decides when a listed note counts as overdue, what kind of content its cells show, which fields
 * are sent to mark notes fully paid and which commands a selection allows. The functions share no
 * state and depend only on their arguments.
 */
#include "client/accountingdocs/rules/AccountingNoteListRules.h"

#include <cmath>

namespace Clientaccountingdocs {

bool IsOverdueNote(bool storesPayments, Velmocommons::Currency remaining, Velmocommons::TDateTime dueDate,
                   std::uint32_t overdueDays, Velmocommons::TDateTime today)
{
    if (!storesPayments || remaining <= Velmocommons::Currency() || dueDate == 0) {
        return false;
    }
    // Whole days are compared: with a due date of 100.9 and overdueDays 7, a note becomes overdue
    // at 107.0, whatever the hour.
    return std::floor(dueDate) + overdueDays <= std::floor(today);
}

TNoteListCell NoteListCell(TNoteListColumn column, bool storesPayments, bool emptyValue)
{
    switch (column) {
    case TNoteListColumn::DueDate:
        return emptyValue ? TNoteListCell::NotApplicable : TNoteListCell::Value;
    case TNoteListColumn::PaymentDate:
    case TNoteListColumn::Paid:
    case TNoteListColumn::Remaining:
        return storesPayments ? TNoteListCell::Value : TNoteListCell::Dash;
    case TNoteListColumn::Other:
        break;
    }
    return TNoteListCell::Value;
}

std::vector<std::pair<std::string, std::string>> MakeNotesFullyPaidFields(std::span<const std::uint32_t> ids,
                                                                          std::uint32_t documentKind)
{
    if (ids.empty()) {
        return {};
    }
    const std::string kind = std::to_string(documentKind);
    std::string joinedIds;
    std::string kinds;
    for (const std::uint32_t id : ids) {
        // Both lists stay equally long, so ids 4 and 9 of kind 2 give "4;9" and "2;2".
        const char* separator = joinedIds.empty() ? "" : ";";
        joinedIds += separator + std::to_string(id);
        kinds += separator + kind;
    }
    return {{"id", joinedIds}, {"documenttype", kinds}};
}

TNoteListCommands NoteListCommands(int selectedCount, int rowCount)
{
    return {.clone = selectedCount == 1, .makeFullyPaid = selectedCount > 0, .printDocuments = rowCount > 0};
}

} // namespace Clientaccountingdocs
