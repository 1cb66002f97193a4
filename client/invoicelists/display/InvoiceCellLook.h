#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Datacore {
class TSelectRecord;
} // namespace Datacore

// How one cell of the invoices list looks, without widgets: the colour of its text (the view's
// kind, the row's own kind in the all-kinds view, red for an overdue payment), a text in place of
// the value ("-" where a value does not apply, "n/a" where a column does not apply to the kind,
// "(deleted)" for an order that is gone, the duplicate mark after a number, "-" in the payment
// columns of a duplicate, whose original holds the receivable) and the check box of
// the fiscal receipt column. A column the row's result lacks leaves the cell alone. The list's
// delegate draws what this decides. Any thread.
namespace Clientinvoicelists {

// The translated texts the cells may show.
struct TInvoiceListTexts
{
    std::string notApplicable = "n/a";
    std::string paymentNotApplicable = "n/a";
    std::string orderDeleted = "(deleted)";
    std::string duplicate = "duplicate";
};

struct TInvoiceListLookSettings
{
    // 0 (all kinds) or the document kind of the view.
    std::uint32_t viewKind = 0;
    bool highlightOverdue = false;
    std::uint32_t overdueDays = 1;
    // Today's date (whole days).
    Velmocommons::TDateTime today = 0;
    TInvoiceListTexts texts{};
};

enum class TCellColour : std::uint8_t {
    // The list's own colour: a selected row of a focused list.
    List,
    Kind,
    Overdue,
};

struct TInvoiceCellLook
{
    TCellColour colour = TCellColour::List;
    // The kind whose colour the text takes (TCellColour::Kind).
    std::uint32_t colourKind = 0;
    // Shown in place of the value, centred unless it is a number with its duplicate mark.
    std::optional<std::string> text;
    bool centred = false;
    // The fiscal receipt column draws a check box, ticked when the row has a receipt.
    bool checkBox = false;
    bool checked = false;
};

// Whether the row's payment is overdue: it stores payment information, is no duplicate, something
// remains to pay,
// it has a due date, and that date plus the allowed days is today or earlier.
bool IsOverdueRow(const Datacore::TSelectRecord& row, std::uint32_t overdueDays,
                  Velmocommons::TDateTime today);

// Whether the cell's value goes into the list's sums: a payment cell shown as "-" (of a document
// that keeps no payments, or of a duplicate) adds nothing.
bool AddsToSums(const Datacore::TSelectRecord& row, std::uint32_t columnId);

TInvoiceCellLook InvoiceCellLook(const Datacore::TSelectRecord& row, std::uint32_t columnId,
                                 const TInvoiceListLookSettings& settings, bool selected, bool listFocused);

} // namespace Clientinvoicelists
