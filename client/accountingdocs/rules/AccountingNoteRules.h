#pragma once

#include "client/commons/commands/ItemsFrameSpec.h"
#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <optional>
#include <string_view>

// What the accounting note window and its frames decide without Qt: a typed debit or credit, the
// printed headers of the headers list, what the advanced dialog shows, whether a row may go,
// whether a save adds the automatic payment, and what the payments window opens. The checks before
// a save are the notes' (NoteSaveChecks).
namespace Clientaccountingdocs {

// Either decimal separator, rounded to 2 decimals halves away from zero on the exact money value;
// an empty text is 0; nullopt for a text that is no amount.
std::optional<Velmocommons::Currency> ReadRecordAmount(std::string_view text);

// The printed headers: 1 original, 2 copy, 3 both; 0 none chosen.
enum class TNoteHeaders : int { None = 0, Original = 1, Copy = 2, Both = 3 };
// The mode of the headers list's item index; 0 for an index outside the three items.
int HeadersOfIndex(int index);
// The item index of a mode; nullopt (the choice stays) for a mode outside 1..3.
std::optional<int> IndexOfHeaders(int mode);

struct TNoteAdvancedVisibility
{
    bool renderRecalc = false;
    bool recalcVisibility = false;
    bool operator==(const TNoteAdvancedVisibility&) const = default;
};
// The print-recalculations box shows while recalculation is on; the visibility list while it is
// on and the box is ticked.
TNoteAdvancedVisibility NoteAdvancedVisibility(bool recalcActive, bool renderRecalcTicked);

// A note keeps at least one row, as every items frame that keeps one.
using Clientcommons::MayDeleteRecords;

// The automatic payment runs only for a note never stored whose payments the user left alone.
bool RunsAutomaticPayment(bool stored, bool paymentsChanged);

// What the note's payments window opens: everything only while the note keeps its payments; edit
// for one selected payment, delete for any; the full payment while something remains, also a
// negative remainder (credits above debits).
struct TNotePaymentsControls
{
    bool payments = false;
    bool editPayment = false;
    bool deletePayments = false;
    bool fullPayment = false;
    bool operator==(const TNotePaymentsControls&) const = default;
};
TNotePaymentsControls NotePaymentsControls(bool keepRecords, int selectedPayments, Velmocommons::Currency remaining);

} // namespace Clientaccountingdocs
