/*
 * Turns an order, reached through its invoice group, into a full, advance or final invoice, and
 * writes the descriptions of earlier advances and estimated totals. FillFromInvoices resolves the
 * order with OrderOf, copies the header and then lets the scope choose which filler adds the rows.
 * The fillers take priced lines from the row arithmetic or copy the order's rows, and note in
 * TAddedRows what they added. KeepDiscountsSingle needs both that record and the discount type
 * copied with the header, so it runs after them, and the prepared document is announced last.
 * Nothing is kept between calls, but the active translation language is shared and is switched
 * while rows are written.
 */
#include "shared/datamodel/sales/OrderInvoices.h"

#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/invoices/InvoicedOrder.h"
#include "shared/datamodel/invoices/OrderInvoiceRows.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsListBase.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <algorithm>
#include <utility>

namespace Gxdataspace {

namespace {

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;
using Velmocommons::Currency;

constexpr std::uint32_t KindReceipt = Protocol::Code(Protocol::TDocumentKind::Receipt);
constexpr std::int32_t ScopeFull = 1, ScopeAdvance = 2, ScopeFinal = 3;
constexpr std::uint32_t ListModeAutomatic = 1;
// The invoice chain item's columns.
constexpr unsigned ChainSeqNo = 2482, ChainDateOfIssue = 2483, ChainKsefNo = 2485;

// The order as the fill reads it.
struct TOrder
{
    // The references and pointers here own nothing and hold only while the order lives. The lines
    // are a list of their own, taken when OrderOf ran, and do not follow later changes to the
    // order's rows.
    const TStockManagingDocument& document;
    // Null when the order's class is not a TInvoicedOrder; the tax columns then take their
    // defaults and no payment terms are copied.
    const TInvoicedOrder* invoiced;
    const TRegularInvoiceRecordsListBase& records;
    TCalculationMode mode;
    std::vector<TVatLine> lines;
};

// Finds the order and checks it once, so the callers can use the result, and params.group, without
// further null checks.
TOrder OrderOf(const GroupedInvoiceParams& params)
{
    // A group is required even when params.order is set. Given both, params.order wins; without it
    // the order is the group's owner.
    const auto* order = params.group == nullptr ? nullptr
                        : params.order != nullptr
                            ? params.order
                            : dynamic_cast<const TStockManagingDocument*>(params.group->GetOwner());
    const auto* records =
        order == nullptr ? nullptr : dynamic_cast<const TRegularInvoiceRecordsListBase*>(order->GetRecords());
    if (records == nullptr || order->GetBasicDocumentData() == nullptr)
        throw Velmocommons::EConvertError("The invoice group names no order with rows.");
    const auto* mode = order->GetCalculationModeProperty();
    // An order without a calculation mode property is treated as mode 3, the mode a margin invoice
    // is also given.
    return {*order, dynamic_cast<const TInvoicedOrder*>(order), *records,
            static_cast<TCalculationMode>(mode == nullptr ? 3u : mode->GetValue()), records->ActiveLines()};
}

// The group's invoices with the figures the row arithmetic takes from them, in group order.
struct TGroupInvoices
{
    // The two lists run in parallel: the same index means the same invoice in both, and the
    // fillers rely on that.
    std::vector<const TBasicInvoice*> invoices;
    std::vector<TIssuedInvoice> issued;
};

TGroupInvoices GroupInvoices(const TBasicObjectList& group)
{
    TGroupInvoices result;
    for (int i = 0; i < group.GetItemCount(); ++i) {
        const auto* invoice = dynamic_cast<const TBasicInvoice*>(group.GetItem(i));
        // Items that are not invoices, or that have no invoice data, are left out of both lists,
        // so an index here is not an index into the group.
        if (invoice == nullptr || invoice->GetBasicInvoiceData() == nullptr)
            continue;
        TIssuedInvoice issued{invoice->Header<"document_type">().GetValue(), invoice->InvoiceData<"scope">().GetValue(),
                              static_cast<TCalculationMode>(invoice->InvoiceData<"calculation_mode">().GetValue()),
                              {}};
        // Totals are read for each rate the invoice has, so that an advance can later be taken off
        // rate by rate.
        for (int k = 0; k < invoice->GetVatRateCount(); ++k) {
            const double rate = invoice->GetVatRate(k);
            issued.rates.push_back({rate,
                                    {invoice->GetNetTotalForRate(rate), invoice->GetVatTotalForRate(rate),
                                     invoice->GetGrossTotalForRate(rate)}});
        }
        result.invoices.push_back(invoice);
        result.issued.push_back(std::move(issued));
    }
    return result;
}

// The texts a generated row takes besides its price.
struct TRowTexts
{
    std::string name;
    std::string unit;
    std::string symbol;
};

// Adds one row and prices it from the line. The result is null when the list creates no row.
TBasicDataObject* AppendGeneratedRow(TBasicObjectList& rows, const TVatLine& line, const TRowTexts& texts)
{
    TBasicDataObject* row = rows.AddNew();
    TProduct* product = row == nullptr ? nullptr : RowProduct(*row);
    TProductQuantity* quantity = row == nullptr ? nullptr : RowQuantity(*row);
    // A row lacking a product or quantity cannot carry the line; it is returned as added, with
    // nothing filled in.
    if (product == nullptr || quantity == nullptr)
        return row;
    row->SetInserted(true);
    product->Prop<"name">().SetValue(texts.name);
    product->Prop<"tax_rate">().SetValue(line.rate);
    product->Prop<"unit_type">().SetValue(texts.unit);
    product->Prop<"symbol">().SetValue(texts.symbol);
    quantity->Prop<"value">().SetValue(line.quantity);
    product->Prop<"calc_by">().SetValue(line.calcBy);
    // Only the price named by calcBy is written. The other one is derived from it by the
    // recalculation below, which therefore comes after the rate, calc_by and the price are set.
    if (line.calcBy == CalcByNet)
        product->Prop<"net_price">().SetValue(line.netPrice);
    else
        product->Prop<"gross_price">().SetValue(line.grossPrice);
    product->RecalculateDependentPrice();
    return row;
}

// Expands to one Assign for each listed column, in the order given, so adding a column to the copy
// means adding its name to the argument list.
template <TColumnName... Names> void CopyHeader(TBasicDocument& target, const TBasicDocument& source)
{
    (target.Header<Names>().Assign(source.Header<Names>()), ...);
}

// Either document may lack the property; the target then keeps the value it has.
template <typename P> void CopyProperty(P* target, const P* source)
{
    if (target != nullptr && source != nullptr)
        target->Assign(*source);
}

// The currency comes from the document being written, also when the amount was read from an
// earlier invoice.
std::string AmountText(Currency amount, const TSaleDocument& document)
{
    return FormatCurrencyAmount(amount, document.Header<"base_currency">().GetValue(), true, 2);
}

std::string DateText(const TBasicDocument& document)
{
    return Velmocommons::DateToLongText(document.Header<"date_of_issue">().GetValue());
}

// The document's language while generated texts are written; the interface language again after,
// whatever happens.
class TDocumentLanguageScope
{
public:
    explicit TDocumentLanguageScope(int documentLanguage)
    {
        const Velmocommons::TLanguageRecord* active = Velmocommons::GUILanguages().GetActive();
        // Remembered before the switch below. -1 means that no language was active, and then the
        // destructor has nothing to bring back.
        m_guiLanguage = active == nullptr ? -1 : active->Code();
        Velmocommons::ActivateDocLang(documentLanguage);
    }
    ~TDocumentLanguageScope()
    {
        if (m_guiLanguage >= 0)
            Velmocommons::ActivateGUILang(m_guiLanguage);
    }
    // A copy would restore the interface language a second time, possibly in the middle of another
    // scope, so copying is ruled out.
    TDocumentLanguageScope(const TDocumentLanguageScope&) = delete;
    TDocumentLanguageScope& operator=(const TDocumentLanguageScope&) = delete;

private:
    int m_guiLanguage;
};

// Copies the order's header, parties, VAT treatment and pricing into the document.
void CopyOrderHeader(TSaleDocument& document, const TOrder& order, const GroupedInvoiceParams& params)
{
    const TStockManagingDocument& source = order.document;
    document.Header<"document_type">().SetValue(params.kind);
    // The parties are copied by value into the document's own objects, so editing them on the
    // invoice does not touch the order.
    document.GetIssuer()->AssignValuesDeep(*source.GetIssuer(), false);
    document.GetThirdParties()->AssignValuesDeep(*source.GetThirdParties(), false);
    document.GetAuthorizedParties()->AssignValuesDeep(*source.GetAuthorizedParties(), false);
    document.GetRecipient()->AssignValuesDeep(*source.GetRecipient(), false);
    CopyHeader<"base_currency", "recalc_currency", "exchange_rate", "exchange_rate_date", "denominator",
               "recalc_between_currencies", "currency_recalc_mode", "render_currency_recalc",
               "exchange_rate_table_no", "currency_recalc_visibility">(document, source);

    const bool margin = params.kind == MarginInvoiceKind;
    // An order that is no TInvoicedOrder gives default tax columns, and these are still written
    // below, replacing whatever the document held.
    const TOrderTaxColumns tax = order.invoiced == nullptr ? TOrderTaxColumns() : order.invoiced->GetOrderTaxColumns();
    // A margin invoice has no VAT treatment of its own.
    const TOrderTaxColumns vat = margin ? TOrderTaxColumns() : tax;
    // A margin invoice is set to mode 3 whatever the order uses; the others take the order's mode.
    document.InvoiceData<"calculation_mode">().SetValue(margin ? 3u : static_cast<unsigned>(order.mode));
    document.InvoiceData<"territoriality">().SetValue(vat.territoriality);
    document.InvoiceData<"eu_transaction_rate">().SetValue(vat.euTransactionRate);
    document.InvoiceData<"taxated_by_customer">().SetValue(vat.taxatedByCustomer);
    document.InvoiceData<"export_transaction_rate">().SetValue(vat.exportTransactionRate);
    document.InvoiceData<"oss">().SetValue(vat.oss);
    document.InvoiceData<"isg">().SetValue(vat.isg);
    document.InvoiceData<"reverse_charge">().SetValue(vat.reverseCharge);
    document.InvoiceData<"split_payment">().SetValue(vat.splitPayment);
    document.InvoiceData<"exempted">().SetValue(vat.exempted);
    document.InvoiceData<"exemption_title">().SetValue(vat.exemptionTitle);
    document.InvoiceData<"exemption_title_description">().SetValue(vat.exemptionTitleDescription);
    // From here the values come from tax and not vat: product groups and procedures are kept on a
    // margin invoice too.
    document.InvoiceData<"product_groups">().SetValue(tax.productGroups);
    document.InvoiceData<"render_product_groups">().SetValue(tax.renderProductGroups);
    document.InvoiceData<"procedures">().SetValue(tax.procedures);
    document.InvoiceData<"render_procedures">().SetValue(tax.renderProcedures);

    // FillFromInvoices reads the document's language right after this function to choose the
    // language of the row texts, so the copy has to happen here. Other kinds keep the language
    // they already have.
    if (DocumentTypeUsesDocumentLanguages(params.kind))
        CopyHeader<"language", "language_2", "use_language_2">(document, source);
    // The discount type copied here is what KeepDiscountsSingle later examines and may change to a
    // discount by product.
    CopyProperty(document.GetDiscountTypeProperty(), source.GetDiscountTypeProperty());
    CopyProperty(document.GetDiscountProperty(), source.GetDiscountProperty());
    CopyProperty(document.GetPriceListRelationProperty(), source.GetPriceListRelationProperty());
    CopyProperty(document.GetPriceListProperty(), source.GetPriceListProperty());

    // Links the invoice back to its order by id.
    document.InvoiceData<"order_id">().SetValue(source.GetId());
    document.InvoiceData<"scope">().SetValue(static_cast<std::uint32_t>(params.scope));
    CopyHeader<"agreement">(document, source);
    const TPaymentTerms* terms = order.invoiced == nullptr ? nullptr : order.invoiced->GetOrderPaymentTerms();
    // Terms are copied only when both sides have them; otherwise the document keeps its own.
    if (document.GetPaymentTerms() != nullptr && terms != nullptr)
        document.GetPaymentTerms()->AssignValuesDeep(*terms, false);
}

// What the rows step added: copies of order rows with the order rows they copy, and whether any
// row was priced from totals.
struct TAddedRows
{
    // The first pointer is the copy in the document and may be null; the second points at the
    // order's row. Neither is owned, so the record is good only during the fill.
    std::vector<std::pair<TBasicDataObject*, const TRegInvoiceRecordBase*>> copies;
    bool generated = false;
};

// Adds a row for each line, all with the same texts. The flag stays set once a call has added
// something, and an empty list of lines leaves it as it was.
void AppendGenerated(TBasicObjectList& rows, const std::vector<TVatLine>& lines, const TRowTexts& texts,
                     TAddedRows& added)
{
    for (const TVatLine& line : lines)
        AppendGeneratedRow(rows, line, texts);
    added.generated = added.generated || !lines.empty();
}

// Copied rows do not set the generated flag: they still carry the prices the order's discount is
// to be applied to.
void AppendOrderRows(TBasicObjectList& rows, const TOrder& order, TAddedRows& added)
{
    order.records.ForEachActiveRecord([&](const TRegInvoiceRecordBase& row) {
        added.copies.emplace_back(AppendRowCopy(rows, row), &row);
    });
}

// Rows priced from totals already carry the order's discount. When the document's discount type
// would discount them again, the discount moves onto the copied rows' products (each the discount
// it had on the order) and the document discounts by product, which the priced rows have none of.
void KeepDiscountsSingle(TSaleDocument& document, const TAddedRows& added)
{
    auto* type = document.GetDiscountTypeProperty();
    // Without rows priced from totals there is nothing that could be discounted twice, and the
    // copied discount type stands.
    if (!added.generated || type == nullptr)
        return;
    const auto kind = static_cast<TDiscountType>(type->GetValue());
    // With no discount, or with one kept on the products, the priced rows are not discounted
    // again, so nothing has to move.
    if (kind == TDiscountType::None || kind == TDiscountType::Product)
        return;
    // Copies and priced rows meet on a final invoice that repeats the order's rows and takes
    // advances off. With a 10 % discount on the whole document, a deduction of 300.00 that already
    // includes it would shrink to 270.00; moving the 10 % onto the copies leaves it at 300.00.
    for (const auto& [copy, source] : added.copies) {
        TProduct* product = copy == nullptr ? nullptr : RowProduct(*copy);
        if (product != nullptr)
            product->Prop<"discount">().SetValue(source->GetDiscount());
    }
    type->SetValue(static_cast<std::uint32_t>(TDiscountType::Product));
}

void FillFullRows(TSaleDocument& document, const TOrder& order, const GroupedInvoiceParams& params,
                  TAddedRows& added)
{
    // Mode 1 prices rows from the order's totals by rate, mode 2 copies the order's own rows, and
    // another value adds none.
    if (params.rowsMode == 1) {
        AppendGenerated(*document.GetRecords(), RowsFromOrderRates(order.lines, order.mode, params.kind),
                        {params.itemName, params.unit, params.symbol}, added);
    } else if (params.rowsMode == 2) {
        AppendOrderRows(*document.GetRecords(), order, added);
    }
}

void FillAdvanceRows(TSaleDocument& document, const TOrder& order, const GroupedInvoiceParams& params,
                     TAddedRows& added)
{
    // Kind 2 works the advance out as a fraction of the order's total in the order's calculation
    // mode; any other kind takes the amount as given.
    const Currency amount = params.amountKind == 2
                                ? AdvanceAmountOfFraction(OrderTotal(order.lines, order.mode), params.fraction)
                                : params.amount;
    AppendGenerated(*document.GetRecords(), AdvanceRows(order.lines, order.mode, amount),
                    {params.itemName, params.unit, params.symbol}, added);
    // The specification shows what the advance is for and is separate from the document's rows.
    // Its copies are therefore not noted in added, and KeepDiscountsSingle leaves them alone.
    TBasicObjectList& specification = *document.GetOrderSpecificationItems();
    order.records.ForEachActiveRecord([&](const TRegInvoiceRecordBase& row) {
        TBasicDataObject* item = AppendRowCopy(specification, row);
        if (TProduct* product = item == nullptr ? nullptr : RowProduct(*item))
            product->Prop<"symbol">().SetValue("");
    });
    document.InvoiceData<"order_specification_mode">().SetValue(ListModeAutomatic);
    document.InvoiceData<"render_order_specification">().SetValue(true);
}

// Writes one advance into the chain by column id. A column the item does not have is skipped and
// the others are still filled.
void AppendChainItem(TBasicObjectList& chain, const TBasicInvoice& advance)
{
    TBasicDataObject* item = chain.AddNew();
    if (item == nullptr)
        return;
    item->SetInserted(true);
    // These point at the advance's own properties and are used only within this call, so nothing
    // of them outlives the advance.
    const std::pair<unsigned, const Datacore::TObjectProperty*> values[] = {
        {ChainSeqNo, &advance.Header<"serial_no">()},
        {ChainKsefNo, &advance.InvoiceData<"ksef_no">()},
        {ChainDateOfIssue, &advance.Header<"date_of_issue">()},
    };
    for (const auto& [column, value] : values)
        if (Datacore::TObjectProperty* property = item->FindProperty(column))
            property->Assign(*value);
}

void FillFinalRows(TSaleDocument& document, const TOrder& order, const GroupedInvoiceParams& params,
                   TAddedRows& added)
{
    // An order of 1000.00 net and 230.00 VAT with an advance of 300.00 and 69.00 gets the full
    // rows first and then a row of -300.00 and -69.00, leaving 700.00 and 161.00. Mode 1 passes
    // the choice of rows on to params.rowsMode. A finalRowsMode other than 1 or 2 leaves the
    // function before advances or chain are touched.
    const TGroupInvoices group = GroupInvoices(*params.group);
    // The whole order, by rate (the remaining amount) or by its rows (negative items), then each
    // advance taken off at each of its rates: the invoice's tax is the order's less the tax each
    // advance invoice showed (art. 106f ust. 3 of the VAT Act), which a row per rate with only what
    // the advances left could not carry.
    if (params.finalRowsMode == 2)
        AppendGenerated(*document.GetRecords(), RowsFromOrderRates(order.lines, order.mode, params.kind),
                        {params.itemName, params.unit, params.symbol}, added);
    else if (params.finalRowsMode == 1)
        FillFullRows(document, order, params, added);
    else
        return;
    for (std::size_t i = 0; i < group.issued.size(); ++i) {
        // Whether an invoice counts as an advance to take off depends on the kind being issued as
        // well as on the invoice. The chain loop and DescribePreviouslyIssued use the same test,
        // so they agree on what was settled.
        if (!IsSettledAdvance(group.issued[i], params.kind))
            continue;
        const TBasicInvoice& advance = *group.invoices[i];
        // Names the advance by number and date, in the document's language, because the caller
        // holds the language scope open. The closing number is the count of text arguments, as in
        // the other calls here that pass one.
        const std::string name = Velmocommons::GTL_LngStr(
            "INVOICE", "PartialSettlementItem",
            Velmocommons::GTL_StrArgsA(advance.Header<"serial_no">().GetValue(), DateText(advance)), 2);
        // A deduction is an amount and not goods, so it gets a dash for its unit and no symbol.
        // These rows also set the generated flag, which is what brings KeepDiscountsSingle into
        // play beside copied rows.
        AppendGenerated(*document.GetRecords(), AdvanceDeductionRows(group.issued[i], params.kind),
                        {name, "-", ""}, added);
    }
    // A second pass over the same invoices, in group order, so that each advance deducted above is
    // also listed in the chain.
    for (std::size_t i = 0; i < group.issued.size(); ++i)
        if (IsSettledAdvance(group.issued[i], params.kind))
            AppendChainItem(*document.GetInvoiceChainItems(), *group.invoices[i]);
    // Set also when no advance was settled; the chain is then empty.
    document.InvoiceData<"invoice_chain_mode">().SetValue(ListModeAutomatic);
    document.InvoiceData<"render_invoice_chain">().SetValue(true);
}

// Tells the kinds described by one gross amount from those shown as net, VAT and gross.
bool IsReceiptOrMargin(std::uint32_t kind)
{
    return kind == KindReceipt || kind == MarginInvoiceKind;
}

} // namespace

// Adds just the rows: it copies no header, moves no discount and notifies no one. An empty
// itemName is used as it is, whereas FillFromInvoices puts the order's number in its place.
void FillRowsFromOrderRates(TSaleDocument& document, const GroupedInvoiceParams& params)
{
    const TOrder order = OrderOf(params);
    TAddedRows added;
    AppendGenerated(*document.GetRecords(), RowsFromOrderRates(order.lines, order.mode, params.kind),
                    {params.itemName, params.unit, params.symbol}, added);
}

void DescribePreviouslyIssued(const TSaleDocument& document, std::vector<std::string>& lines,
                              const GroupedInvoiceParams& params)
{
    // Called only for its check: it throws when the group is null or names no usable order, before
    // the next line dereferences the group.
    OrderOf(params);
    const TGroupInvoices group = GroupInvoices(*params.group);
    // Advances dated after the document are left out; one issued on the same date and time still
    // counts.
    const Velmocommons::TDateTime issued = document.Header<"date_of_issue">().GetValue();
    std::vector<const TBasicInvoice*> advances;
    for (std::size_t i = 0; i < group.issued.size(); ++i)
        if (IsSettledAdvance(group.issued[i], params.kind) &&
            group.invoices[i]->Header<"date_of_issue">().GetValue() <= issued)
            advances.push_back(group.invoices[i]);
    // Leaves before the heading is added, so lines stays unchanged when there is nothing to list.
    if (advances.empty())
        return;
    // The sort is stable, so advances with equal dates keep their order in the group.
    std::stable_sort(advances.begin(), advances.end(), [](const TBasicInvoice* a, const TBasicInvoice* b) {
        return a->Header<"date_of_issue">().GetValue() < b->Header<"date_of_issue">().GetValue();
    });
    lines.push_back(Velmocommons::GTL_LngStr("INVOICE", "PreviouslyIssued"));
    for (const TBasicInvoice* invoice : advances) {
        const std::string serialNo = invoice->Header<"serial_no">().GetValue();
        // The advance's own kind decides here, not the kind being issued: a receipt or margin
        // advance shows its gross alone, while others also show net and VAT.
        if (IsReceiptOrMargin(invoice->Header<"document_type">().GetValue()))
            lines.push_back(Velmocommons::GTL_LngStr(
                "INVOICE", "PreviouslyIssuedItemSpl",
                Velmocommons::GTL_StrArgsA(serialNo, DateText(*invoice), AmountText(invoice->GetGrossTotal(), document)),
                3));
        else
            lines.push_back(Velmocommons::GTL_LngStr(
                "INVOICE", "PreviouslyIssuedItem",
                Velmocommons::GTL_StrArgsA(serialNo, DateText(*invoice), AmountText(invoice->GetNetTotal(), document),
                                           AmountText(invoice->GetVatTotal(), document),
                                           AmountText(invoice->GetGrossTotal(), document)),
                5));
    }
}

void DescribeEstimatedAmounts(const TSaleDocument& document, std::vector<std::string>& lines,
                              const GroupedInvoiceParams& params)
{
    // The estimate is the order's whole value, with advances not taken off. Here the kind being
    // issued decides between one amount and three.
    const TOrder order = OrderOf(params);
    lines.push_back(Velmocommons::GTL_LngStr("INVOICE", "EstimatedTotalAmount"));
    if (IsReceiptOrMargin(params.kind))
        lines.push_back(Velmocommons::GTL_LngStr("INVOICE", "EstimatedSingleValue",
                                                 AmountText(order.records.GetGrossTotal(), document)));
    else
        lines.push_back(Velmocommons::GTL_LngStr(
            "INVOICE", "EstimatedAmountValues",
            Velmocommons::GTL_StrArgsA(AmountText(order.records.GetNetTotal(), document),
                                       AmountText(order.records.GetVatTotal(), document),
                                       AmountText(order.records.GetGrossTotal(), document)),
            3));
}

// Prepares the whole document and returns true; an unusable order is reported by the exception
// from OrderOf, before the document is changed.
bool FillFromInvoices(TSaleDocument& document, GroupedInvoiceParams& params)
{
    const TOrder order = OrderOf(params);
    // The default is written into the caller's params, so it is still there after the call.
    if (params.itemName.empty())
        params.itemName = order.document.Header<"serial_no">().GetValue();
    CopyOrderHeader(document, order, params);
    TAddedRows added;
    {
        // Opened after the header copy, which may have set the language, and closed before the
        // discounts and the notification, so those run in the interface language again. A throw
        // while rows are added closes it too.
        const TDocumentLanguageScope language(static_cast<int>(document.Header<"language">().GetValue()));
        switch (params.scope) {
        case ScopeFull:
            FillFullRows(document, order, params, added);
            break;
        case ScopeAdvance:
            FillAdvanceRows(document, order, params, added);
            break;
        case ScopeFinal:
            FillFinalRows(document, order, params, added);
            break;
        // An unknown scope adds no rows; the document still gets its header and is announced.
        default:
            break;
        }
    }
    // Has to wait until the rows are complete, since one priced row anywhere changes how the
    // copied ones are discounted.
    KeepDiscountsSingle(document, added);
    // Comes last, so that whoever is notified sees the header, rows and discounts in their final
    // state.
    NotifyPreparedDocument(document, order.document);
    return true;
}

} // namespace Gxdataspace
