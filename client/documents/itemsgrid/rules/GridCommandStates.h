#pragma once

#include "client/documents/itemsgrid/rules/ItemsGridTypes.h"

// Which buttons and stock menu items under the items grid are shown and enabled, from the mode,
// the document, the rights and the selection, computed in one pass after every change that can
// affect them: the stock menus, the row commands, the prices menu and the remarks button. No Qt;
// any thread.
namespace Clientdocuments {

struct TGridCommandInput
{
    TProductsGridMode mode = TProductsGridMode::Regular;
    TDocumentFacts facts;
    // The frame itself is enabled.
    bool enabled = true;
    bool stockCommandsAllowed = true;
    bool drawGdnAllowed = true;
    // Write access to the warehouse section.
    bool warehouseWrite = false;
    int rowCount = 0;
    // -1: no row selected.
    int selectedRow = -1;
    // The order holds an item not marked deleted.
    bool hasActiveItems = false;
};

struct TGridCommandStates
{
    bool zeroRateBoxShown = false;
    bool changeStripShown = false;
    bool gdnShown = false;
    bool gdnEnabled = false;
    bool drawGdnEnabled = false;
    bool acceptStocksEnabled = false;
    bool verifyAvailabilityEnabled = false;
    bool grnShown = false;
    bool grnMenuEnabled = false;
    bool dispatchAndReturnShown = false;
    bool dispatchAndReturnEnabled = false;
    bool addFiscalShown = false;
    bool addFiscalEnabled = false;
    bool addEmptyShown = false;
    bool addEmptyEnabled = false;
    bool inventoryShown = false;
    bool inventoryEnabled = false;
    bool deleteEnabled = false;
    bool sortEnabled = false;
    bool upEnabled = false;
    bool downEnabled = false;
    // Moving past the last row adds an empty one.
    bool newRowByKeyboard = false;
    bool pricesShown = false;
    // Discounts and price lists.
    bool pricesMenuEnabled = false;
    bool remarksShown = false;
    bool remarksEnabled = false;
    // The caption says the document has remarks ("Uwagi (...)").
    bool remarksCaptionFilled = false;
    // A split button whose menu holds the printed remarks and the KSeF descriptions; otherwise a
    // push button that edits the printed remarks.
    bool remarksMenu = false;
    bool ksefDescriptionsShown = false;
    // The promotion fund deduction of a VAT RR invoice.
    bool fundsShown = false;
    bool fundsEnabled = false;
    bool operator==(const TGridCommandStates&) const = default;
};

TGridCommandStates CommandStatesOf(const TGridCommandInput& input);

} // namespace Clientdocuments
