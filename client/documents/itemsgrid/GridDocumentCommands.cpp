/*
 * Carries out the grid commands that concern the whole document: discounts, price list, tax rate,
 * remarks, KSeF descriptions and item options. Commands take the document and its facts from
 * Rules(), return quietly when these do not suit, and otherwise open a dialog or change the rows
 * and let m_grid show the result. Dialogs are made on first use and kept, so their state has to be
 * loaded again before each exec. A new price list and a new recipient can both lead to
 * UpdatePricesFromPriceList, which asks before it reprices.
 */
#include "client/documents/itemsgrid/GridDocumentCommands.h"

#include "client/dictionaries/pricelists/PriceListSelectFrame.h"
#include "client/dictionaries/pricelists/PriceListSelectWnd.h"
#include "client/dictionaries/pricelists/PriceListsPickWnd.h"
#include "client/documents/dialogs/CrtTranslatedValuesWnd.h"
#include "client/documents/dialogs/DiscountWnd.h"
#include "client/documents/dialogs/ExtendedItemOptionsWnd.h"
#include "client/documents/dialogs/InventoryRemarksWnd.h"
#include "client/documents/dialogs/InvoiceRemarksWnd.h"
#include "client/documents/dialogs/KsefAdditionalDescriptionsWnd.h"
#include "client/documents/dialogs/ReceiptTranslatedValuesWnd.h"
#include "client/documents/dialogs/RegularTranslatedValuesWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/documents/itemsgrid/rules/GridDocumentOptions.h"
#include "client/documents/itemsgrid/rules/GridRowObjects.h"
#include "client/documents/options/DiscountRules.h"
#include "client/documents/options/ExtendedItemRules.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/datamodel/warehouse/InventoryDocument.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientdocuments {

namespace {

// The repricing prompt is the grid's text.
const char* const GridTexts = "PRODUCTSGRIDFRAME";

// The VAT context the rows take: an invoice's or an order's.
struct TDocumentTaxContext
{
    // productFiscal is not filled in with the document's values; ApplyDocumentTaxRate sets it for
    // each row in a copy.
    TRowTaxContext row;
    double rate = 0;
};

// One body serves invoices and orders, as both data types have properties of the same names and
// both documents answer the VAT rate calls.
template <typename TDocument, typename TData>
TDocumentTaxContext TaxContextOf(const TDocument& document, const TData& data)
{
    TDocumentTaxContext context;
    context.row.reverseCharge = data.template Prop<"reverse_charge">().GetValue();
    context.row.exempted = data.template Prop<"exempted">().GetValue();
    context.row.territoriality = data.template Prop<"territoriality">().GetValue();
    context.row.documentRate = document.HasDocumentVatRate();
    context.rate = document.GetDocumentVatRate();
    return context;
}

// A null document fails both casts, so it gives nullopt just like a document that is neither an
// invoice nor an order.
std::optional<TDocumentTaxContext> TaxContextOf(const Gxdataspace::TStockManagingDocument* document)
{
    if (const auto* invoice = dynamic_cast<const Gxdataspace::TBasicInvoice*>(document))
        return TaxContextOf(*invoice, *invoice->GetBasicInvoiceData());
    if (const auto* order = dynamic_cast<const Gxdataspace::TOrder*>(document))
        return TaxContextOf(*order, *order->GetOrderData());
    return std::nullopt;
}

} // namespace

TGridDocumentCommands::TGridDocumentCommands(TProductsGridFrame& grid)
    : m_grid(grid), m_store(grid.Connection()), m_priceLists(m_store)
{
}

TGridDocumentCommands::~TGridDocumentCommands() = default;

const TItemsGridRules& TGridDocumentCommands::Rules() const
{
    return m_grid.Rules();
}

void TGridDocumentCommands::EditDiscounts()
{
    Gxdataspace::TStockManagingDocument* document = Rules().Document();
    if (document == nullptr)
        return;
    // The grid is the window's Qt parent while a unique_ptr owns it. This object must therefore be
    // destroyed before the grid deletes its child widgets, or the window would be deleted twice.
    // The same holds for the other windows parented to m_grid.
    if (m_discountWnd == nullptr)
        m_discountWnd = std::make_unique<TDiscountWnd>(&m_grid);
    // The document type gives the starting set of modes; a template then loses the customer bit
    // alone.
    std::uint8_t allowed = DiscountFlagsOfKind(document->Header<"document_type">().GetValue());
    // A cyclic invoice's template has no customer yet.
    if (IsCyclicInvoiceTemplate())
        allowed &= static_cast<std::uint8_t>(~DiscountAllowsCustomer);
    m_discountWnd->SetAllowedModes(allowed);
    // The window may still hold the document of an earlier call, so document and values are set
    // each time. A cancel skips StoreToDocument and the refresh.
    m_discountWnd->SetDocument(document);
    m_discountWnd->LoadFromDocument();
    if (m_discountWnd->exec() != QDialog::Accepted)
        return;
    m_discountWnd->StoreToDocument();
    m_grid.RefreshItems();
}

bool TGridDocumentCommands::IsCyclicInvoiceTemplate() const
{
    const auto* invoice = dynamic_cast<const Gxdataspace::TBasicInvoice*>(Rules().Document());
    return invoice != nullptr && invoice->IsCycleInvoice();
}

Clientdictionaries::TPriceListSelectWnd& TGridDocumentCommands::PriceListWindow()
{
    if (m_priceListWnd == nullptr) {
        m_priceListWnd = std::make_unique<Clientdictionaries::TPriceListSelectWnd>(&m_grid);
        // The pick window has no parent here and lives through its member. The select frame gets a
        // raw pointer to it, so both are made together and kept.
        m_priceListsPick = std::make_unique<Clientdictionaries::TPriceListsPickWnd>(m_grid.Connection());
        m_priceListWnd->PriceListSelectFrame->SetPickWindow(m_priceListsPick.get());
    }
    return *m_priceListWnd;
}

TExtendedItemOptionsWnd& TGridDocumentCommands::ItemOptionsWindow()
{
    if (m_itemOptionsWnd == nullptr) {
        m_itemOptionsWnd = std::make_unique<TExtendedItemOptionsWnd>(&m_grid);
        // The lambda holds this object, which owns the window and so has to outlive it.
        m_itemOptionsWnd->OnApplyToAll = [this](TExtendedItemOptionsWnd& sender) { CopyItemOptionToAll(sender); };
    }
    // Set on each call and not just at creation, because the mode and the document kind decide
    // which translation window belongs to the options. It can be null.
    m_itemOptionsWnd->SetTranslatedValues(
        TranslationsWindow(ItemOptionsTranslations(Rules().Mode(), Rules().Facts().kind)));
    return *m_itemOptionsWnd;
}

// Null when the mode and document kind call for no translations, so the caller has to check.
TItemTranslatedValuesWnd* TGridDocumentCommands::NameTranslationsWindow()
{
    return TranslationsWindow(NameCellTranslations(Rules().Mode(), Rules().Facts().kind));
}

// Makes just the window asked for and returns a pointer that stays owned by this object; None
// gives null.
TItemTranslatedValuesWnd* TGridDocumentCommands::TranslationsWindow(TItemTranslations texts)
{
    switch (texts) {
    case TItemTranslations::ItemTexts:
        if (m_translatedValuesWnd == nullptr)
            m_translatedValuesWnd = std::make_unique<TRegularTranslatedValuesWnd>(&m_grid);
        return m_translatedValuesWnd.get();
    case TItemTranslations::ReceiptTexts:
        if (m_receiptTranslatedValuesWnd == nullptr)
            m_receiptTranslatedValuesWnd = std::make_unique<TReceiptTranslatedValuesWnd>(&m_grid);
        return m_receiptTranslatedValuesWnd.get();
    case TItemTranslations::CorrectionRow:
        if (m_crtTranslatedValuesWnd == nullptr)
            m_crtTranslatedValuesWnd = std::make_unique<TCrtTranslatedValuesWnd>(&m_grid);
        return m_crtTranslatedValuesWnd.get();
    case TItemTranslations::None:
        break;
    }
    return nullptr;
}

TInvoiceRemarksWnd& TGridDocumentCommands::RemarksWindow()
{
    if (m_remarksWnd == nullptr)
        m_remarksWnd = std::make_unique<TInvoiceRemarksWnd>(m_grid.Connection(), &m_grid);
    return *m_remarksWnd;
}

TInventoryRemarksWnd& TGridDocumentCommands::InventoryRemarksWindow()
{
    if (m_inventoryRemarksWnd == nullptr)
        m_inventoryRemarksWnd = std::make_unique<TInventoryRemarksWnd>(m_grid.Connection(), &m_grid);
    return *m_inventoryRemarksWnd;
}

TKsefAdditionalDescriptionsWnd& TGridDocumentCommands::KsefDescriptionsWindow()
{
    if (m_ksefWnd == nullptr)
        m_ksefWnd = std::make_unique<TKsefAdditionalDescriptionsWnd>(m_grid.window());
    return *m_ksefWnd;
}

void TGridDocumentCommands::SelectPriceList()
{
    Gxdataspace::TStockManagingDocument* document = Rules().Document();
    if (document == nullptr || !Gxdataspace::DocumentTypeUsesPriceList(Rules().Facts().kind))
        return;
    Datacore::TUnsignedIntegerProperty* id = document->GetPriceListProperty();
    Datacore::TUnsignedIntegerProperty* relation = document->GetPriceListRelationProperty();
    // Both properties are needed, since the choice is stored as a list id together with a
    // relation.
    if (id == nullptr || relation == nullptr)
        return;
    Clientdictionaries::TPriceListSelectWnd& dialog = PriceListWindow();
    const std::uint8_t flags = PriceListFlagsOfKind(Rules().Facts().kind, IsCyclicInvoiceTemplate());
    // Each flag opens one kind of choice: with only PriceListAllowsChosen set, arbitrary is true
    // and customerBound is false.
    dialog.FAllowed = {.arbitrary = (flags & PriceListAllowsChosen) != 0,
                       .customerBound = (flags & PriceListAllowsRecipients) != 0};
    dialog.SetPriceListId(id->GetValue());
    dialog.SetRelation(static_cast<int>(relation->GetValue()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Both values are stored before any repricing, because GetEffectivePriceList reads them back
    // from the document.
    id->SetValue(dialog.GetPriceListId());
    relation->SetValue(static_cast<std::uint32_t>(dialog.GetRelation()));
    // With no rows, or only the empty one, there is nothing to reprice and the user is not asked.
    if (!Rules().HasOnlyEmptyItem() && m_grid.GetItemCount() > 0)
        UpdatePricesFromPriceList();
}

// nullopt means that there is no recipient; a recipient whose price_list is 0 gives 0, so the two
// cases stay apart.
std::optional<std::uint32_t> TGridDocumentCommands::RecipientPriceList() const
{
    const Gxdataspace::TStockManagingDocument* document = Rules().Document();
    const Gxdataspace::TCustomer* recipient = document != nullptr ? document->GetRecipient() : nullptr;
    if (recipient == nullptr)
        return std::nullopt;
    return recipient->Prop<"price_list">().GetValue();
}

// Works out the list that applies from the document's relation, its own list and the recipient's
// list. Null when the document is missing or has no relation property; a missing list property
// counts as id 0.
const Gxdataspace::TPriceList* TGridDocumentCommands::GetEffectivePriceList()
{
    const Gxdataspace::TStockManagingDocument* document = Rules().Document();
    if (document == nullptr || document->GetPriceListRelationProperty() == nullptr)
        return nullptr;
    const std::uint32_t relation = document->GetPriceListRelationProperty()->GetValue();
    const std::uint32_t own = document->GetPriceListProperty() != nullptr ? document->GetPriceListProperty()->GetValue() : 0;
    return m_priceLists.Get(EffectivePriceListId(relation, own, RecipientPriceList()));
}

void TGridDocumentCommands::UpdatePricesFromPriceList()
{
    auto* rows = dynamic_cast<Gxdataspace::TStockManagingRecordsListBase*>(m_grid.Objects());
    if (rows == nullptr)
        return;
    const Gxdataspace::TPriceList* priceList = nullptr;
    {
        // The block ends the wait cursor before the question is shown, while the lookup is still
        // covered by it.
        Velmocommons::TWaitCursor wait;
        priceList = GetEffectivePriceList();
    }
    // Without a list the user is not asked at all, and a refusal leaves the rows as they were.
    if (priceList == nullptr || !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(GridTexts, "UpdatePricesPrompt")))
        return;
    rows->ApplyPriceList(*priceList);
    // The prices change in the row objects, so the cells and then the summary have to be brought
    // up to date.
    m_grid.UpdateAllItems();
    m_grid.UpdateSummary();
}

// Gathers what the decision needs and leaves the choice to RecipientChangeActionOf. The outcome is
// to reprice, to show the rows again without changing prices here, or to do nothing.
void TGridDocumentCommands::RecipientChanged()
{
    const Gxdataspace::TStockManagingDocument* document = Rules().Document();
    if (document == nullptr)
        return;
    TRecipientChange change;
    change.relation = document->GetPriceListRelationProperty() != nullptr
                          ? document->GetPriceListRelationProperty()->GetValue()
                          : 0;
    change.recipientPriceList = RecipientPriceList();
    // The same test as in SelectPriceList: a grid with only the empty row does not count as having
    // rows.
    change.hasRealRows = !Rules().HasOnlyEmptyItem() && m_grid.GetItemCount() > 0;
    change.discountType = Rules().Facts().discountType;
    change.discountColumnShown = Rules().Columns().Has(TGridColumn::Discount);
    switch (RecipientChangeActionOf(change)) {
    case TRecipientChangeAction::UpdatePrices:
        UpdatePricesFromPriceList();
        break;
    case TRecipientChangeAction::ReshowRows:
        m_grid.UpdateAllItems();
        m_grid.UpdateSummary();
        break;
    case TRecipientChangeAction::Nothing:
        break;
    }
}



// Brings the rows in line with the document's VAT settings, in a grid that shows the rate column
// and a mode that takes the document's rate. Rows without an object or a product are skipped; the
// others are written to the grid again even when their action is Nothing.
void TGridDocumentCommands::ApplyDocumentTaxRate()
{
    if (!Rules().Columns().Has(TGridColumn::Rate) || !ModeTakesDocumentTaxRate(Rules().Mode()))
        return;
    const std::optional<TDocumentTaxContext> context = TaxContextOf(Rules().Document());
    if (!context)
        return;
    Velmocommons::TWaitCursor wait;
    const bool correction = Rules().Mode() == TProductsGridMode::Correction;
    for (int index = 0; index < m_grid.GetItemCount(); ++index) {
        Listcontrols::TSmartListItem& item = m_grid.ListView().Items().GetItems(index);
        const auto* object = static_cast<const Datacore::TBasicDataObject*>(item.Data);
        if (object == nullptr)
            continue;
        const TGridRow row(*object);
        Gxdataspace::TProduct* product = row.Product();
        if (product == nullptr)
            continue;
        // A copy for each row, so that one product's fiscal flag does not carry over to the next.
        TRowTaxContext rowContext = context->row;
        // A correction follows the rate its corrected invoice imposes, never the dictionary.
        rowContext.productFiscal = !correction && product->Prop<"fiscal">().GetValue();
        switch (RowTaxActionOf(rowContext)) {
        case TRowTaxAction::RefreshFromDictionary:
            // The condition covers only the refresh; a row without a stock record still has its
            // dependent price worked out again.
            if (Gxdataspace::TStockManagingRecordBase* record = row.Item())
                record->RefreshFiscalData(m_store.Sender(), true);
            product->RecalculateDependentPrice();
            break;
        case TRowTaxAction::TakeDocumentRate:
            // The rate goes in first, as the recalculations after it are to use the new one.
            product->Prop<"tax_rate">().SetValue(context->rate);
            product->RecalculateDependentPrice();
            // On a correction only the side after the change is worked out again; the side before
            // it stays as it was.
            if (Gxdataspace::TCrtSubrecord* side = row.Side(); side != nullptr && !row.IsBefore())
                side->Recalculate();
            break;
        case TRowTaxAction::Nothing:
            break;
        }
        m_grid.ObjectToItem(item);
    }
    // Once after the loop, when the rows have their final values.
    m_grid.UpdateSummary();
}

// The document's class picks the window. A null document fails both casts and gives null, as does
// a class that fits neither.
Velmocommons::TRemarksWnd* TGridDocumentCommands::RemarksWindowOfDocument()
{
    if (dynamic_cast<Gxdataspace::TBasicInvoice*>(Rules().Document()) != nullptr)
        return &RemarksWindow();
    if (dynamic_cast<Gxdataspace::TInventoryDocument*>(Rules().Document()) != nullptr)
        return &InventoryRemarksWindow();
    return nullptr;
}

void TGridDocumentCommands::EditPrintableRemarks()
{
    Velmocommons::TRemarksWnd* dialog = RemarksWindowOfDocument();
    if (dialog == nullptr)
        return;
    // The window is kept between calls, so a dictionary it has already loaded is not loaded again.
    if (!dialog->DictionaryLoaded()) {
        Velmocommons::TWaitCursor wait;
        dialog->LoadDictionary();
    }
    // A window was found, so the document is known to exist and can be dereferenced.
    Gxdataspace::TStockManagingDocument& document = *Rules().Document();
    dialog->SetRemarks(document.Header<"remarks">().GetValue());
    // Only an accepted dialog writes the remarks and saves the dictionary; the grid is told in
    // either case.
    if (dialog->exec() == QDialog::Accepted) {
        document.Header<"remarks">().SetValue(dialog->GetRemarks());
        dialog->SaveDictionary();
    }
    m_grid.RemarksChanged();
}

void TGridDocumentCommands::EditKsefDescriptions()
{
    auto* invoice = dynamic_cast<Gxdataspace::TBasicInvoice*>(Rules().Document());
    if (invoice == nullptr)
        return;
    TKsefAdditionalDescriptionsWnd& dialog = KsefDescriptionsWindow();
    // The window is shared by successive calls, so list, filter and mode are set anew, and before
    // LoadToControls fills the controls from them.
    dialog.SetList(invoice->GetKsefAdditionalDescriptions());
    dialog.SetInvoiceTypeFilter(static_cast<std::uint32_t>(invoice->GetKsefInvoiceType(3)));
    dialog.SetTemplatesMode(false);
    dialog.LoadToControls();
    // Accepting needs no further step here, but a cancelled dialog has to be told to undo its
    // changes.
    if (dialog.exec() != QDialog::Accepted)
        dialog.Revert();
}

// Called through OnApplyToAll while the options window is in use; the window's own row is the
// source, and the grid's row objects are the targets.
void TGridDocumentCommands::CopyItemOptionToAll(TExtendedItemOptionsWnd& sender)
{
    CopyProcedureToOtherItems(Rules().RowObjects(), sender.RowObject());
}

} // namespace Clientdocuments
