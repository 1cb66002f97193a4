#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/commons/factories/FactoryContext.h"
#include "client/commons/kinds/DocumentFactory.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/ProductsList.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The documents the customers and products lists start for their selected rows, the kinds whose
// rows of the kinds' table (client/commons/kinds) say so: one row per command with the kind it
// makes, the factory that makes it, the department whose write access it needs, the data object
// type whose window edits it and the list window that shows it once saved, all from the kind's
// rows. Qt-free constant tables; any thread. StartListDocument runs on the GUI thread (its editor's).
namespace Clientdictionaries {

struct TListDocument
{
    std::string_view action;
    Gxdataspace::TDocumentType kind = 0;
    Clientcommons::TDocumentFactory factory = Clientcommons::TDocumentFactory::Invoice;
    Clientcommons::TDepartment department = Clientcommons::TDepartment::Invoicing;
    std::uint16_t typeId = 0;
    // The list of saved documents of the kind, refreshed after a save; empty for none.
    std::string_view listWindow;
};

// In the kinds' order; the lists' menus order them themselves.
std::span<const TListDocument> CustomerListDocuments();
std::span<const TListDocument> ProductListDocuments();
// The row of the action; null for none.
const TListDocument* ListDocumentOf(std::span<const TListDocument> table, std::string_view action);

// Whether the command is offered: a window edits its type, the selection is right (exactly one
// row, or at least one when several may be chosen) and the user may change the department's data.
bool ListDocumentEnabled(const TListDocument& document, bool windowRegistered, int selectedRows,
                         bool severalAllowed, const std::optional<Clientcommons::TSessionUser>& user);

// Makes the document for the party or with the products (either may be null) and edits it; the
// id its save gave it, 0 when it was not saved.
std::uint32_t StartListDocument(const TListDocument& document, const Gxdataspace::TCustomer* party,
                                Gxdataspace::TProductsList* products,
                                const Clientcommons::TFactoryContext& context);

// A supply is meant for stock-managed products: asked first when a selected product (by its stock
// item id, 0 when none; a row without the column asks nothing) is not.
bool SupplyNeedsInventoryPrompt(std::span<const std::optional<std::uint32_t>> stockItems);
// A supply from a customer not marked as a supplier (relation bit 2) is asked first.
bool SupplyNeedsSupplierPrompt(std::uint32_t relation);

} // namespace Clientdictionaries
