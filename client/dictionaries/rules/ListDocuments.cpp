/*
 * Tells which documents can be started from the customers list and from the products list, and
 * starts them. Two tables are built once from the document kind rows; a list finds its entry by
 * action, checks whether it is enabled and passes it on to the matching factory. Two further
 * checks tell when starting a supply needs a prompt.
 */
#include "client/dictionaries/rules/ListDocuments.h"

#include "client/commons/documentfactories/FiscalReceiptFactories.h"
#include "client/commons/documentfactories/GoodsNoteFactories.h"
#include "client/commons/documentfactories/OrderFactories.h"
#include "client/commons/documentfactories/PaymentDocumentFactories.h"
#include "client/commons/documentfactories/VindicationFactories.h"
#include "client/commons/factories/InvoiceFactory.h"
#include "client/commons/kinds/ClientKindTable.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKindTable.h"
#include "shared/protocol/DocumentKinds.h"

#include <algorithm>
#include <vector>

namespace Clientdictionaries {

namespace {

using namespace Gxdataspace;
using F = Clientcommons::TDocumentFactory;
using Clientcommons::TClientKindRow;
using Clientcommons::TKindFlag;

// The documents a list starts: the kinds whose row says so, each with its command, factory,
// department, type and list.
std::vector<TListDocument> StartedDocuments(TKindFlag TClientKindRow::*startedHere)
{
    // The flag to test is passed as a pointer to member, so one loop serves both lists. The result
    // keeps the order of the document kind rows.
    std::vector<TListDocument> documents;
    for (const Protocol::TDocumentKindRow& kind : Protocol::DocumentKindRows) {
        const TClientKindRow& row = Clientcommons::ClientKindRow(kind.Kind);
        if (row.*startedHere == TKindFlag::Yes) {
            documents.push_back({row.NewAction.Text, Protocol::Code(kind.Kind), row.Factory.Value,
                                 row.Department.Value, static_cast<std::uint16_t>(kind.TypeId),
                                 row.ListWindow.Text});
        }
    }
    return documents;
}

// Built at start-up and not changed afterwards, so the spans handed out below stay valid for the
// whole run.
const std::vector<TListDocument> CustomerDocuments = StartedDocuments(&TClientKindRow::FromCustomer);
// A fiscal receipt started from the products refreshes no list.
const std::vector<TListDocument> ProductDocuments = [] {
    std::vector<TListDocument> documents = StartedDocuments(&TClientKindRow::FromProducts);
    for (TListDocument& document : documents) {
        // Clears the list only in the products' table; the customers' table is built separately
        // and is not affected.
        if (document.factory == F::FiscalReceipt)
            document.listWindow = {};
    }
    return documents;
}();

} // namespace

std::span<const TListDocument> CustomerListDocuments()
{
    return CustomerDocuments;
}

std::span<const TListDocument> ProductListDocuments()
{
    return ProductDocuments;
}

// Returns a pointer into the caller's table, valid as long as that table is, or null when no entry
// has this action.
const TListDocument* ListDocumentOf(std::span<const TListDocument> table, std::string_view action)
{
    const auto found = std::ranges::find(table, action, &TListDocument::action);
    return found != table.end() ? &*found : nullptr;
}

bool ListDocumentEnabled(const TListDocument& document, bool windowRegistered, int selectedRows,
                         bool severalAllowed, const std::optional<Clientcommons::TSessionUser>& user)
{
    // With three rows selected this holds only if several are allowed; with none selected it never
    // holds.
    const bool selectionFits = severalAllowed ? selectedRows > 0 : selectedRows == 1;
    // The user is tested before being dereferenced, so without a session user the document is
    // disabled.
    return windowRegistered && selectionFits && user.has_value() &&
           user->HasDepartmentAccess(document.department, true);
}

// Passes on only what each factory takes: payment documents, reminders, interest and accounting
// notes get no products, and a fiscal receipt gets no party.
std::uint32_t StartListDocument(const TListDocument& document, const TCustomer* party,
                                TProductsList* products, const Clientcommons::TFactoryContext& context)
{
    TDocumentType kind = document.kind;
    switch (document.factory) {
    case F::Invoice:
        return Clientcommons::NewInvoice(kind, false, party, products, context);
    case F::PaymentDocument:
        return Clientcommons::NewPaymentDocument(kind, party, context);
    case F::Reminder:
        return Clientcommons::NewReminder(kind, party, nullptr, context);
    case F::InterestNote:
        return Clientcommons::NewInterestNote(party, context);
    case F::AccountingNote:
        return Clientcommons::NewAccountingNote(party, context);
    case F::DispatchedNote:
        return Clientcommons::NewGoodsDispatchedNote(kind, party, products, context);
    case F::ReceivedNote:
        return Clientcommons::NewGoodsReceivedNote(kind, party, products, context);
    // An order starts with the status from the settings, not with the document's kind.
    case F::Order:
        return Clientcommons::NewOrder(static_cast<std::uint32_t>(context.settings.OrderStatus), party,
                                       products, context);
    case F::Supply:
        return Clientcommons::NewSupply(party, products, context);
    case F::FiscalReceipt:
        return Clientcommons::NewFiscalReceipt(nullptr, products, context);
    }
    // Reached only for a factory value that has no case above.
    return 0;
}

bool SupplyNeedsInventoryPrompt(std::span<const std::optional<std::uint32_t>> stockItems)
{
    // Only an item that is present and zero counts, as an empty optional never equals 0: {none, 5}
    // gives false and {none, 0} gives true.
    return std::ranges::any_of(stockItems,
                               [](const std::optional<std::uint32_t>& item) { return item == 0u; });
}

bool SupplyNeedsSupplierPrompt(std::uint32_t relation)
{
    // Tests the bit of value 2 alone: relation 1 needs the prompt, 2 and 3 do not.
    return (relation & 2u) == 0;
}

} // namespace Clientdictionaries
