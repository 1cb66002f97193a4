/*
 * Works out a cell's colour, replacement text and check box from the fields of its row.
 * InvoiceCellLook settles the colour first, lets an overdue payment override it, and then has
 * DecideText fill in text and check box, but only if the row has the asked column. DecideText and
 * AddsToSums both go by KeepsOwnPayments, so a payment cell drawn as "-" is also one that adds
 * nothing. Nothing is stored between calls.
 */
#include "client/invoicelists/display/InvoiceCellLook.h"

#include "client/invoicelists/display/InvoiceListColumnIds.h"
#include "client/invoicelists/display/RowFields.h"

#include "shared/datacore/properties/PropertyValues.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"

namespace Clientinvoicelists {

namespace Column = InvoiceListColumn;

namespace {

// A duplicate is a copy of its original, never a receivable of its own: it stores no payments.
bool IsDuplicateRow(const Datacore::TSelectRecord& row)
{
    // Without the duplicate column in the result, a row passes for an original.
    const Datacore::TSelectField* duplicate = FieldOf(row, Column::Duplicate);
    return duplicate != nullptr && duplicate->AsBoolean();
}

// A document that keeps payments of its own: one storing payment information, no duplicate.
bool KeepsOwnPayments(const Datacore::TSelectRecord& row)
{
    // A missing column counts as storing payments here, so amounts still show; IsOverdueRow takes
    // a missing column the other way.
    const Datacore::TSelectField* stores = FieldOf(row, Column::StoresPayments);
    return (stores == nullptr || stores->AsBoolean()) && !IsDuplicateRow(row);
}

} // namespace

bool AddsToSums(const Datacore::TSelectRecord& row, std::uint32_t columnId)
{
    const bool payment =
        columnId == Column::Paid || columnId == Column::Remaining || columnId == Column::LastPayment;
    return !payment || KeepsOwnPayments(row);
}

bool IsOverdueRow(const Datacore::TSelectRecord& row, std::uint32_t overdueDays,
                  Velmocommons::TDateTime today)
{
    const Datacore::TSelectField* due = FieldOf(row, Column::PaymentDue);
    const Datacore::TSelectField* stores = FieldOf(row, Column::StoresPayments);
    // Every column the test needs must be present: a result lacking one never marks a row as
    // overdue.
    if (due == nullptr || stores == nullptr || !stores->AsBoolean() || IsDuplicateRow(row)) {
        return false;
    }
    const Datacore::TSelectField* remaining = FieldOf(row, Column::Remaining);
    // The empty test comes before the text is parsed as money. Zero or a negative rest, as after
    // an overpayment, is not overdue.
    if (remaining == nullptr || remaining->IsEmpty() ||
        Datacore::MoneyOfWireText(remaining->GetText()) <= Velmocommons::Currency{}) {
        return false;
    }
    // A date of 0 means no due date. With overdueDays 1, a payment due on day 100 is not overdue
    // on day 100 and is overdue from day 101.
    const Velmocommons::TDateTime dueDate = due->AsDate();
    return dueDate > 0 && dueDate + overdueDays <= today;
}

namespace {

// The text of the order-number and scope cells: "n/a" for kinds that have no orders, "-" without
// an order or scope, "(deleted)" for an order that no longer exists; none to show the value.
std::optional<std::string> OrderCellText(const Datacore::TSelectRecord& row, std::uint32_t idColumn,
                                         bool orderNumber, const TInvoiceListTexts& texts)
{
    const Datacore::TSelectField* id = FieldOf(row, idColumn);
    if (id == nullptr) {
        return std::nullopt;
    }
    // The kind is tested before the id, so a kind without orders shows "n/a" even when its id is
    // 0. Without a kind column the test is skipped.
    if (const Datacore::TSelectField* kind = FieldOf(row, Column::DocumentKind);
        kind != nullptr && !Gxdataspace::DocumentTypeListedWithInvoices(
                               static_cast<Gxdataspace::TDocumentType>(kind->AsUnsigned()))) {
        return texts.notApplicable;
    }
    if (id->AsInteger() == 0) {
        return std::string("-");
    }
    // An id that is set while the joined number is empty means the order is gone. The scope cell
    // passes orderNumber as false and never takes this branch.
    const Datacore::TSelectField* number = FieldOf(row, Column::OrderNumber);
    if (orderNumber && number != nullptr && number->IsEmpty()) {
        return texts.orderDeleted;
    }
    return std::nullopt;
}

// The caller must have checked that the row has columnId: the cases below use the field of their
// own column without a null test.
void DecideText(const Datacore::TSelectRecord& row, std::uint32_t columnId, const TInvoiceListTexts& texts,
                TInvoiceCellLook& look)
{
    switch (columnId) {
    case Column::Number:
        if (IsDuplicateRow(row)) {
            // Number 15/A of a duplicate becomes "15/A (duplicate)"; the cell is not centred, so
            // it lines up with plain numbers.
            look.text = FieldOf(row, Column::Number)->GetText() + " (" + texts.duplicate + ")";
        }
        return;
    case Column::PaymentDue:
        if (FieldOf(row, Column::PaymentDue)->AsDate() <= 0) {
            look.text = texts.paymentNotApplicable;
        }
        return;
    case Column::FiscalReceipt:
        look.checkBox = true;
        look.checked = FieldOf(row, Column::FiscalReceipt)->AsBoolean();
        return;
    case Column::Paid:
    case Column::Remaining:
    case Column::LastPayment:
        if (!KeepsOwnPayments(row)) {
            look.text = "-";
            look.centred = true;
        }
        return;
    case Column::OrderNumber:
    case Column::ScopeText:
        // The id that decides differs from the column shown: OrderId for the order number, Scope
        // for the scope text. Only a replacement text is centred.
        look.text = OrderCellText(row, columnId == Column::OrderNumber ? Column::OrderId : Column::Scope,
                                  columnId == Column::OrderNumber, texts);
        look.centred = look.text.has_value();
        return;
    default:
        return;
    }
}

} // namespace

TInvoiceCellLook InvoiceCellLook(const Datacore::TSelectRecord& row, std::uint32_t columnId,
                                 const TInvoiceListLookSettings& settings, bool selected, bool listFocused)
{
    TInvoiceCellLook look;
    // A selected row keeps the list's own colour only while the list has focus; otherwise it gets
    // its kind's colour like the rest.
    if (!(selected && listFocused)) {
        look.colour = TCellColour::Kind;
        look.colourKind = settings.viewKind;
        if (settings.viewKind == 0) {
            const Datacore::TSelectField* kind = FieldOf(row, Column::DocumentKind);
            look.colourKind = kind != nullptr ? kind->AsUnsigned() : 0;
        }
    }
    // Selection alone rules out the overdue colour, focused or not. The cheap flags come first, so
    // the row's fields are read only when highlighting is on.
    if (!selected && settings.highlightOverdue && IsOverdueRow(row, settings.overdueDays, settings.today)) {
        look.colour = TCellColour::Overdue;
    }
    if (FieldOf(row, columnId) != nullptr) {
        DecideText(row, columnId, settings.texts, look);
    }
    return look;
}

} // namespace Clientinvoicelists
