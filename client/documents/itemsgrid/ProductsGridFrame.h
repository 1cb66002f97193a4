#pragma once

#include "client/objectwindows/objectsframe/ObjectsFrame.h"
#include "client/documents/itemsgrid/rules/GridCommandStates.h"
#include "client/documents/itemsgrid/rules/ItemsGridRules.h"

#include <functional>
#include <optional>
#include <memory>
#include <unordered_map>

class QMenu;

namespace Ui {
class TProductsGridFrame;
} // namespace Ui

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Clientdictionaries {
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TProduct;
} // namespace Gxdataspace

// The items grid of the sales, warehouse and order windows: the item list of one document as rows
// of the smart list, in the mode the list's item type chooses, with the row commands, the stock
// commands (fired as events for the owning window to carry out), the document-wide commands (discounts,
// price lists, printed remarks, KSeF descriptions, item options for all items, the VAT context
// applied to every row) and the totals line, laid out below the list by ProductsGridFrame.ui. Its
// widgets are its own; tests find them by name (BAddFromList, popDrawGDN, LSummary, ...). It binds
// TItemsGridRules: every edited cell goes to the rules, and the cells they rewrite are written
// under the rules' updating guard. The window owns the document and the list; the grid owns
// neither. Products are picked through the products pick window. Texts from section
// PRODUCTSGRIDFRAME. Server errors propagate to the window's handler. GUI thread only.
namespace Clientdocuments {

class TGridDocumentCommands;

class TProductsGridFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    // All three are kept by the caller for the grid's life; the settings give new rows their
    // defaults.
    TProductsGridFrame(Clientcommons::TServerConnection& connection, Clientdictionaries::TProductsPickWnd& pickWindow,
                       Companysettings::TMySettings& settings, QWidget* parent = nullptr);
    ~TProductsGridFrame() override;

    // The connection the grid was given, for the windows its commands open.
    Clientcommons::TServerConnection& Connection() const { return m_connection; }

    // The owning window's stock commands; each optional.
    std::function<void(TProductsGridFrame&)> OnDrawGDN;
    std::function<void(TProductsGridFrame&)> OnDrawGRN;
    std::function<void(TProductsGridFrame&)> OnAcceptStocks;
    std::function<void(TProductsGridFrame&)> OnVerifyAvailability;
    std::function<void(TProductsGridFrame&)> OnPlannedStocks;
    // A VAT RR invoice's promotion fund deduction; the owning window edits it.
    std::function<void(TProductsGridFrame&)> OnEditFunds;
    // kind 1 dispatch, 3 return.
    std::function<void(TProductsGridFrame&, int kind)> OnDispatchOrReturn;
    std::function<void(TProductsGridFrame&, Gxdataspace::TProduct&)> OnProductPicked;
    // After the totals line was shown anew: the rows' amounts changed.
    std::function<void(TProductsGridFrame&)> OnSummaryChanged;
    // Gates the goods dispatched and received note commands.
    bool StockCommandsAllowed = true;

    const TItemsGridRules& Rules() const { return m_rules; }
    // A list of an item type the grid does not show is ignored; null detaches.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    // Reads the document again and rebuilds the columns and rows.
    void RefreshItems() override;
    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;

    void UpdateControls();
    void UpdateSummary();
    void SetDrawGdnAllowed(bool allowed);
    // The document's kind or options changed.
    void DocumentKindChanged() { RefreshItems(); }
    // The stock data and check changed the rows' stock links, units, shortage flags and
    // quantities, not the rows themselves: the rows whose stock moved show their texts again, the
    // list is drawn again and the summary shown again.
    void StocksChanged();
    void CurrencyChanged() { UpdateSummary(); }

    // The row commands, as the buttons run them.
    void AddEmptyRow();
    void PickProducts();
    // The products dictionary fills the row with the product picked there (the name cell's button,
    // F2 and Ctrl+Enter; Alt+Enter opens the item options instead).
    void PickProductIntoRow(int row);
    void DeleteSelectedRow();
    void MoveSelectedRow(int direction);
    // After a Yes to the prompt, by name in the user's locale, letter case included.
    void SortRows();
    // The document-wide commands (TGridDocumentCommands). The discount dialog over the document;
    // on OK the rows are shown again with its choice.
    void EditDiscounts();
    // The price-list dialog; on OK the document takes its choice and, when it has rows, may take
    // the prices of the effective price list after a Yes to the prompt.
    void SelectPriceList();
    // The window's customer changed: the recipient's price list reprices the rows, or the rows show
    // the new recipient's discount.
    void RecipientChanged();
    // Every row takes the document's VAT context: the dictionary rate of a fiscal product of a
    // domestic document (asked of the server), or the one rate the document imposes.
    void ApplyDocumentTaxRate();
    void TaxOptionsChanged() { ApplyDocumentTaxRate(); }
    void ReverseChargeChanged(bool /*previous*/) { ApplyDocumentTaxRate(); }
    // The printed remarks of an invoice, or the remarks of a warehouse document, in their remarks
    // window with their saved remarks.
    void EditPrintableRemarks();
    // The KSeF additional descriptions of an invoice; Cancel reverts them.
    void EditKsefDescriptions();
    // The document's remarks changed: the remarks button's caption follows.
    void RemarksChanged();

protected:
    TItem* AddItemForObject(TObject& object) override;
    void UpdateItems() override;
    void ItemDeleting(TItem& item, bool& allow) override;
    void CellChanged(TItem& item, int column) override;
    void AddPickedObject(TObject& picked, std::vector<TObject*>& newObjects) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A row as its cells were last built from its object.
    struct TShownRow
    {
        TGridRow row;
        TRowStockState stock;
    };

    TGridCommandStates CommandStates() const;
    // The item's cells of the scope as its row's object gives them; the item then shows the
    // object's stock state.
    void ShowRow(TItem& item, const TGridRow& gridRow, TCellScope scope);
    std::vector<TGridCell> CellsOfItem(const TItem& item) const;
    void RefillRows(int first, int last);
    void RemoveLoneEmptyItem();
    std::uint32_t StockMarkerOf(std::uint32_t productId) const;
    void ListEndEditing(TItem& item, int column);
    void NameCellKey(TItem& item, int column, int& key, Qt::KeyboardModifiers modifiers);
    void ConfigurePickWindow();
    void FillRow(TItem& row, Gxdataspace::TProduct& product);
    void ApplyTexts(QWidget& commands);
    void ConnectCommands();
    void CommentClicked();
    // The sums beside the buttons while they leave them room, else on a line of their own under
    // them (a window with more buttons cut their start off).
    void PlaceSummary();

    Clientcommons::TServerConnection& m_connection;
    Clientdictionaries::TProductsPickWnd& m_pickWindow;
    Companysettings::TMySettings& m_settings;
    TItemsGridRules m_rules;
    bool m_drawGdnAllowed = true;
    std::unique_ptr<TGridDocumentCommands> m_commands;
    std::unique_ptr<Ui::TProductsGridFrame> m_ui;
    QMenu* m_remarksMenu = nullptr;
    // While the dictionary fills one row: that row, which the picked product fills instead of
    // being added.
    TItem* m_rowToFill = nullptr;
    // By list item; an item leaves it when a cell of it is written by anything but ShowRow.
    std::unordered_map<const TItem*, TShownRow> m_shownRows;
};

} // namespace Clientdocuments
