#pragma once

#include "client/commons/store/ObjectStore.h"
#include "client/documents/itemsgrid/PriceListCache.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Clientdictionaries {
class TPriceListSelectWnd;
class TPriceListsPickWnd;
} // namespace Clientdictionaries

namespace Gxdataspace {
class TPriceList;
} // namespace Gxdataspace

namespace Velmocommons {
class TRemarksWnd;
} // namespace Velmocommons

// The items grid's document-wide commands, which act on all rows at once and show them again: the
// discounts and price-list dialogs, the prices of the effective price list, a new recipient, the
// document's VAT context applied to every row, the printed remarks, the KSeF descriptions and an item
// option for all items. It makes each dialog on first use and keeps it; it owns the cached price
// list. What it decides comes from GridDocumentOptions; server errors propagate (a price list that
// cannot be loaded counts as none). GUI thread only.
namespace Clientdocuments {

class TDiscountWnd;
class TExtendedItemOptionsWnd;
class TInventoryRemarksWnd;
class TInvoiceRemarksWnd;
class TItemsGridRules;
class TKsefAdditionalDescriptionsWnd;
class TProductsGridFrame;
class TCrtTranslatedValuesWnd;
class TItemTranslatedValuesWnd;
class TReceiptTranslatedValuesWnd;
enum class TItemTranslations;
class TRegularTranslatedValuesWnd;

class TGridDocumentCommands
{
public:
    // The grid outlives the commands (it owns them).
    explicit TGridDocumentCommands(TProductsGridFrame& grid);
    ~TGridDocumentCommands();
    TGridDocumentCommands(const TGridDocumentCommands&) = delete;
    TGridDocumentCommands& operator=(const TGridDocumentCommands&) = delete;

    void EditDiscounts();
    bool IsCyclicInvoiceTemplate() const;
    void SelectPriceList();
    void UpdatePricesFromPriceList();
    const Gxdataspace::TPriceList* GetEffectivePriceList();
    void RecipientChanged();
    void ApplyDocumentTaxRate();
    void EditPrintableRemarks();
    void EditKsefDescriptions();
    void CopyItemOptionToAll(TExtendedItemOptionsWnd& sender);

    TDiscountWnd* DiscountWindow() const { return m_discountWnd.get(); }
    // The name cell's edit dialog, with the item translations' dialog where the grid's mode and
    // kind give one.
    TExtendedItemOptionsWnd& ItemOptionsWindow();
    // The name cell's edit dialog where it opens no item options: the item's translations where
    // the grid's mode and kind give them; null for none.
    TItemTranslatedValuesWnd* NameTranslationsWindow();

private:
    const TItemsGridRules& Rules() const;
    Clientdictionaries::TPriceListSelectWnd& PriceListWindow();
    // The translations dialog of those texts, made on first use; null for none.
    TItemTranslatedValuesWnd* TranslationsWindow(TItemTranslations texts);
    TInvoiceRemarksWnd& RemarksWindow();
    TInventoryRemarksWnd& InventoryRemarksWindow();
    TKsefAdditionalDescriptionsWnd& KsefDescriptionsWindow();
    // Null for a document without remarks of its own.
    Velmocommons::TRemarksWnd* RemarksWindowOfDocument();
    // The recipient's price list id; none without a recipient.
    std::optional<std::uint32_t> RecipientPriceList() const;

    TProductsGridFrame& m_grid;
    // Over the grid's connection: the effective price list loads through it.
    Clientcommons::TObjectStore m_store;
    std::unique_ptr<TDiscountWnd> m_discountWnd;
    std::unique_ptr<Clientdictionaries::TPriceListSelectWnd> m_priceListWnd;
    // The price lists pick of the dialog's pick button; no child of the dialog, whose default
    // button its own would take.
    std::unique_ptr<Clientdictionaries::TPriceListsPickWnd> m_priceListsPick;
    std::unique_ptr<TExtendedItemOptionsWnd> m_itemOptionsWnd;
    std::unique_ptr<TRegularTranslatedValuesWnd> m_translatedValuesWnd;
    std::unique_ptr<TReceiptTranslatedValuesWnd> m_receiptTranslatedValuesWnd;
    std::unique_ptr<TCrtTranslatedValuesWnd> m_crtTranslatedValuesWnd;
    std::unique_ptr<TInvoiceRemarksWnd> m_remarksWnd;
    std::unique_ptr<TInventoryRemarksWnd> m_inventoryRemarksWnd;
    std::unique_ptr<TKsefAdditionalDescriptionsWnd> m_ksefWnd;
    TPriceListCache m_priceLists;
};

} // namespace Clientdocuments
