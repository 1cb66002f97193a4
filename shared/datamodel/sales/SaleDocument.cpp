/*
 * Holds what sale documents share: who is seller and purchaser, which party data is missing, and
 * how a document is filled from stock documents, turned into a correction or turned into a stock
 * document. Seller and purchaser are the issuer and the recipient, and the other party questions
 * go through these two getters. The filling methods copy parties and pricing first, then active
 * rows through m_records, which a derived class has to provide. Those that complete a document end
 * with a hook call, while FillFromDocument and FillCorrectionDocument leave that call to their
 * callers or overrides.
 */
#include "shared/datamodel/sales/SaleDocument.h"

#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/documents/InvoiceCorrectionTarget.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/datamodel/invoices/OrderSpecificationItemsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/InventoryOrderLink.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <string>

namespace Gxdataspace {

namespace {

constexpr std::uint32_t KindRrInvoice = Protocol::Code(Protocol::TDocumentKind::VatRr);
constexpr std::uint32_t KindCorrectionNote = Protocol::Code(Protocol::TDocumentKind::CorrectingNote);
constexpr std::uint32_t CalculationModeMixed = 3;

bool HasNoNameAddressOrNip(const TCustomer& party)
{
    // True only when all three are blank; a party with just a NIP counts as filled in.
    // FillFromDocuments uses this to decide whether to take the header from a further source.
    return party.Prop<"name">().IsBlank() && party.Prop<"address">().IsBlank() && party.Prop<"nip">().IsBlank();
}

bool LacksNameOrAddress(const TCustomer& party)
{
    // Stricter than the check above, as one blank field is enough: a party with a name but no
    // address is incomplete here, yet not empty there.
    return party.Prop<"name">().IsBlank() || party.Prop<"address">().IsBlank();
}

template <typename P> void CopyValue(P* target, const P* source)
{
    // The property getters of some documents may give null. If either side lacks the property, the
    // target keeps its value instead of being reset.
    if (target != nullptr && source != nullptr)
        target->SetValue(source->GetValue());
}

// The row's product name as the merge of several documents compares it.
std::string MergeKey(const Datacore::TBasicDataObject& row)
{
    // A row without a product gets the empty key, the same as a row whose product name is blank.
    const TProduct* product = RowProduct(row);
    // Letter case and outer blanks do not count, so " Bolt M8" and "bolt m8" give the same key.
    // Unit, price and rate are not part of it.
    return product == nullptr ? std::string() : Velmocommons::AnsiTrimText(product->Prop<"name">().LowerCase());
}

} // namespace

TSaleDocument::TSaleDocument(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                             bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    // A derived constructor runs later and puts its own type id over this one, as TRegularInvoice
    // does.
    m_typeId = TypeId;
    // A light document has no sale data, so GetPaymentTerms gives null there.
    if (!light)
        m_saleData = new TSaleDocumentData(this, ColumnId<"sale_document_data">());
}

std::uint32_t TSaleDocument::GetMissingDataFlags() const
{
    std::uint32_t flags = TBasicInvoice::GetMissingDataFlags();
    const std::uint32_t kind = Header<"document_type">().GetValue();
    const TCustomer& seller = *GetSeller();
    const TCustomer& purchaser = *GetPurchaser();
    const bool undefinedRecipient = Header<"undefined_recipient">().GetValue();

    bool sellerMissing = LacksNameOrAddress(seller);
    // An RR seller also needs an identifier, but one is enough: a blank NIP with a PESEL present
    // passes.
    if (kind == KindRrInvoice)
        sellerMissing = sellerMissing || (seller.Prop<"nip">().IsBlank() && seller.Prop<"pesel">().IsBlank());
    if (sellerMissing)
        flags |= MissingSellerData;

    bool purchaserMissing = false;
    // The order of the branches matters: a simplified document is judged by the purchaser's NIP
    // alone, whatever its kind, so a missing name or address is not reported.
    if (InvoiceData<"simplified">().GetValue())
        purchaserMissing = !undefinedRecipient && purchaser.Prop<"nip">().IsBlank();
    else if (kind == KindRrInvoice)
        purchaserMissing = LacksNameOrAddress(purchaser);
    else if (kind == KindCorrectionNote)
        purchaserMissing = !undefinedRecipient && LacksNameOrAddress(purchaser);
    else
        purchaserMissing = !undefinedRecipient && !purchaser.HasNameAddressAndCountry();
    if (purchaserMissing)
        flags |= MissingPurchaserData;
    return flags;
}

TCustomer* TSaleDocument::GetPayer() const
{
    return GetPurchaser();
}

TCustomer* TSaleDocument::GetPayee() const
{
    return GetSeller();
}

Velmocommons::TDateTime TSaleDocument::GetPaymentDueDate() const
{
    // The terms can be null in a light document; the helper is given that null together with the
    // issue date.
    return DueDateOrEmpty(GetPaymentTerms(), Header<"date_of_issue">().GetValue());
}

void TSaleDocument::PrepareCorrection(TBasicInvoice& correction, bool issuedBySeller)
{
    // The general copy comes first, so the corrected sale and parties written below are not
    // overwritten by it.
    CopyToCorrection(correction, issuedBySeller);
    // A correction that does not implement the target interface gets only the general copy and the
    // hook.
    if (auto* target = dynamic_cast<TInvoiceCorrectionTarget*>(&correction)) {
        // Reads m_saleData directly, so this method needs a document that is not light.
        target->SetCorrectedSale(m_saleData->Prop<"date_of_sale">().GetValue(),
                                 m_saleData->Prop<"date_of_sale_end">().GetValue(),
                                 m_saleData->Prop<"continuous_sale">().GetValue(),
                                 m_saleData->Prop<"periodical_sale">().GetValue());
        target->GetCorrectedSeller()->AssignValuesDeep(*GetSeller(), false);
        target->GetCorrectedPurchaser()->AssignValuesDeep(*GetPurchaser(), false);
    }
    NotifyDerivedDocument(*this, correction);
}

void TSaleDocument::FillCorrectionDocument(TBasicInvoice& correction, bool)
{
    // The second argument is unused because this level has no rows to zero; TRegularInvoiceBase
    // applies it to the items.
    auto* target = dynamic_cast<TInvoiceCorrectionTarget*>(&correction);
    if (target != nullptr) {
        target->SetCorrectedNumber(Header<"serial_no">().GetValue(), Header<"date_of_issue">().GetValue());
        target->SetCorrectedKsefNo(InvoiceData<"ksef_no">().GetValue());
        target->SetCorrectedKind(Header<"document_type">().GetValue());
        // Unlike PrepareCorrection, which passes on the real sale dates and flags, this path
        // clears them.
        target->SetCorrectedSale(0.0, 0.0, false, false);
    }

    correction.GetIssuer()->AssignValuesDeep(*GetSeller(), false);
    correction.GetRecipient()->AssignValuesDeep(*GetPurchaser(), false);
    if (target != nullptr) {
        // Both parties are stored twice, as the correction's own and as the corrected ones, so a
        // later change to one leaves the record of the other.
        target->GetCorrectedSeller()->AssignValuesDeep(*GetSeller(), false);
        target->GetCorrectedPurchaser()->AssignValuesDeep(*GetPurchaser(), false);
    }
    correction.GetThirdParties()->AssignValuesDeep(*GetThirdParties(), false);
    correction.GetAuthorizedParties()->AssignValuesDeep(*GetAuthorizedParties(), false);
    correction.GetRecipient()->GetThirdParties()->AssignValuesDeep(*GetRecipient()->GetThirdParties(), false);

    // The exchange rate is taken over with its date, denominator and table number, so the
    // correction converts at the rate of the corrected document. The currency_recalc_mode column
    // is left out here because it depends on the calculation mode and is handled at the end.
    TBasicDocumentData& header = *correction.GetBasicDocumentData();
    for (const unsigned column : {TBasicDocumentData::ColumnId<"language">(),
                                  TBasicDocumentData::ColumnId<"language_2">(),
                                  TBasicDocumentData::ColumnId<"use_language_2">(),
                                  TBasicDocumentData::ColumnId<"base_currency">(),
                                  TBasicDocumentData::ColumnId<"recalc_between_currencies">(),
                                  TBasicDocumentData::ColumnId<"recalc_currency">(),
                                  TBasicDocumentData::ColumnId<"render_currency_recalc">(),
                                  TBasicDocumentData::ColumnId<"exchange_rate">(),
                                  TBasicDocumentData::ColumnId<"exchange_rate_date">(),
                                  TBasicDocumentData::ColumnId<"denominator">(),
                                  TBasicDocumentData::ColumnId<"exchange_rate_table_no">(),
                                  TBasicDocumentData::ColumnId<"currency_recalc_visibility">()})
        header.FindProperty(column)->Assign(*GetBasicDocumentData()->FindProperty(column));

    TBasicInvoiceData& data = *correction.GetBasicInvoiceData();
    // The invoice columns are copied in two groups with this helper, the second one after the
    // order specification.
    const auto copy = [&](unsigned column) {
        data.FindProperty(column)->Assign(*GetBasicInvoiceData()->FindProperty(column));
    };
    for (const unsigned column : {TBasicInvoiceData::ColumnId<"scope">(), TBasicInvoiceData::ColumnId<"order_id">(),
                                  TBasicInvoiceData::ColumnId<"territoriality">(),
                                  TBasicInvoiceData::ColumnId<"discount_type">(),
                                  TBasicInvoiceData::ColumnId<"discount">(),
                                  TBasicInvoiceData::ColumnId<"store_payment_information">()})
        copy(column);
    // Payments the correction already held are dropped, although the setting for storing payment
    // information has just been copied.
    correction.GetPayments()->MarkAllDeletedOrRemove();
    // Relies on the correction's document_type being set before the call, since the order is
    // copied only to a correcting invoice.
    CopyOrderToCorrection(correction);
    for (const unsigned column :
         {TBasicInvoiceData::ColumnId<"calculation_mode">(), TBasicInvoiceData::ColumnId<"reverse_charge">(),
          TBasicInvoiceData::ColumnId<"split_payment">(), TBasicInvoiceData::ColumnId<"simplified">(),
          TBasicInvoiceData::ColumnId<"exempted">(), TBasicInvoiceData::ColumnId<"legacy_exempted_dates">(),
          TBasicInvoiceData::ColumnId<"exemption_title">(),
          TBasicInvoiceData::ColumnId<"exemption_title_description">(),
          TBasicInvoiceData::ColumnId<"eu_transaction_rate">(),
          TBasicInvoiceData::ColumnId<"taxated_by_customer">(),
          TBasicInvoiceData::ColumnId<"export_transaction_rate">(), TBasicInvoiceData::ColumnId<"oss">(),
          TBasicInvoiceData::ColumnId<"isg">(), TBasicInvoiceData::ColumnId<"render_procedures">(),
          TBasicInvoiceData::ColumnId<"render_product_groups">()})
        copy(column);
    // The procedures and product groups themselves start at zero; only the settings for rendering
    // them were copied above.
    data.Prop<"procedures">().SetValue(0);
    data.Prop<"product_groups">().SetValue(0);
    data.Prop<"legacy_procedures">().SetValue(false);
    data.Prop<"legacy_product_groups">().SetValue(false);

    // In mode 3 the correction keeps its own currency_recalc_mode; in the other modes it takes
    // this document's.
    if (InvoiceData<"calculation_mode">().GetValue() != CalculationModeMixed)
        header.Prop<"currency_recalc_mode">().SetValue(Header<"currency_recalc_mode">().GetValue());
}

void TSaleDocument::CopyOrderToCorrection(TBasicInvoice& correction) const
{
    constexpr std::uint32_t KindCorrectingInvoice =
        Protocol::Code(Protocol::TDocumentKind::CorrectingInvoice);
    // All three must hold: the target is a correcting invoice, this is an advance invoice, and it
    // has an order specification. Otherwise the target's items stay as they are.
    if (correction.Header<"document_type">().GetValue() != KindCorrectingInvoice ||
        InvoiceData<"scope">().GetValue() != ScopeAdvance || !HasOrderSpecification())
        return;
    TOrderSpecificationItemsList& items = *correction.GetOrderSpecificationItems();
    // Old items go first, so filling the same correction twice does not double the order.
    items.MarkAllDeletedOrRemove();
    ForEachActiveRow(GetOrderSpecificationItems(),
                     [&](const Datacore::TBasicDataObject& item) { AppendRowCopy(items, item); });
    correction.InvoiceData<"order_specification_mode">().Assign(InvoiceData<"order_specification_mode">());
}

int TSaleDocument::RoleOfParty(const TCustomer& party) const
{
    // Without the basic data level there is no document_type to read, so the party has no role.
    if (GetBasicDocumentData() == nullptr)
        return 0;
    // The numbers swap on an RR invoice: its seller gives 2 and its purchaser 1, while on other
    // kinds the seller gives 1 and the purchaser 2.
    const bool rr = Header<"document_type">().GetValue() == KindRrInvoice;
    // Compared by address, so only this document's own party objects are recognised; a copy with
    // equal values gives 0.
    if (&party == GetSeller())
        return rr ? 2 : 1;
    if (&party == GetPurchaser())
        return rr ? 1 : 2;
    return 0;
}

TCustomer* TSaleDocument::GetSeller() const
{
    return GetIssuer();
}

TCustomer* TSaleDocument::GetPurchaser() const
{
    return GetRecipient();
}

TPaymentTerms* TSaleDocument::GetPaymentTerms() const
{
    // Callers have to expect null, as FillFromFiscalReceipts does before it sets the payment form.
    return m_saleData == nullptr ? nullptr : m_saleData->GetPaymentTerms();
}

void TSaleDocument::FillFromDocument(const TStockManagingDocument& source)
{
    GetIssuer()->AssignValuesDeep(*source.GetIssuer(), false);
    GetRecipient()->AssignValuesDeep(*source.GetRecipient(), false);
    Header<"base_currency">().SetValue(source.Header<"base_currency">().GetValue());
    // Mode, discount and price list go through CopyValue because a source may lack them; this
    // document then keeps what it had.
    CopyValue(GetCalculationModeProperty(), source.GetCalculationModeProperty());
    GetBasicInvoiceData()->LinkInventoryParent(source);
    CopyValue(GetDiscountTypeProperty(), source.GetDiscountTypeProperty());
    CopyValue(GetDiscountProperty(), source.GetDiscountProperty());
    CopyValue(GetPriceListRelationProperty(), source.GetPriceListRelationProperty());
    CopyValue(GetPriceListProperty(), source.GetPriceListProperty());
    // The source's scope is not taken over; a document filled this way starts at 0.
    InvoiceData<"scope">().SetValue(0);
    // A source without an order column gives 0, which also clears an order id left from an earlier
    // fill.
    const Datacore::TUnsignedIntegerProperty* orderId = InventoryOrderIdProperty(source);
    InvoiceData<"order_id">().SetValue(orderId == nullptr ? 0 : orderId->GetValue());
}

void TSaleDocument::FillFromDocumentWithRecords(const TStockManagingDocument& source)
{
    FillFromDocument(source);
    // Needs a document with a rows list as soon as the source has an active row, since each copy
    // is appended to m_records.
    ForEachActiveRow(source.GetRecords(),
                     [this](Datacore::TBasicDataObject& row) { AppendRowCopy(*m_records, row); });
    // Sent here and not in FillFromDocument, so the hook sees header and rows together.
    NotifyPreparedDocument(*this, source);
}

void TSaleDocument::FillFromDocuments(const std::vector<const TStockManagingDocument*>& sources)
{
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const TStockManagingDocument& source = *sources[i];
        // The first source always fills the header. A later one replaces all of it, pricing and
        // order link included, while the issuer or the recipient is still empty. With a blank
        // recipient in the first of three sources and full parties in the second, the header comes
        // from the second and the third adds only rows.
        if (i == 0 || HasNoNameAddressOrNip(*GetIssuer()) || HasNoNameAddressOrNip(*GetRecipient()))
            FillFromDocument(source);
        ForEachActiveRow(source.GetRecords(), [this](Datacore::TBasicDataObject& sourceRow) {
            const std::string key = MergeKey(sourceRow);
            Datacore::TBasicDataObject* match = nullptr;
            // The search covers rows appended a moment ago, so two rows with the same name merge
            // even when they come from one source. The null check keeps the first match, as the
            // loop does not stop early.
            ForEachActiveRow(m_records, [&](Datacore::TBasicDataObject& row) {
                if (match == nullptr && MergeKey(row) == key)
                    match = &row;
            });
            TProductQuantity* quantity = match == nullptr ? nullptr : RowQuantity(*match);
            const TProductQuantity* added = RowQuantity(sourceRow);
            if (match == nullptr)
                AppendRowCopy(*m_records, sourceRow);
            else if (quantity != nullptr && added != nullptr)
                quantity->Prop<"value">().SetValue(quantity->Prop<"value">().GetValue() +
                                                  added->Prop<"value">().GetValue());
        });
    }
    // One call for the whole merge, naming the first source even if the header came from a later
    // one; an empty list triggers none.
    if (!sources.empty())
        NotifyPreparedDocument(*this, *sources.front());
}

void TSaleDocument::FillDerivedParties(TStockManagingDocument& target) const
{
    // Issuer and recipient keep their places: the seller of this document is the issuer of the
    // target.
    target.GetIssuer()->AssignValuesDeep(*GetIssuer(), false);
    target.GetRecipient()->AssignValuesDeep(*GetRecipient(), false);
}

void TSaleDocument::FillDerivedDocument(TStockManagingDocument& target) const
{
    // Runs the copy of FillFromDocument in the other direction, from this document to the target,
    // but sets no parent link and no scope.
    FillDerivedParties(target);
    target.Header<"base_currency">().SetValue(Header<"base_currency">().GetValue());
    CopyValue(target.GetCalculationModeProperty(), GetCalculationModeProperty());
    CopyValue(target.GetDiscountTypeProperty(), GetDiscountTypeProperty());
    CopyValue(target.GetDiscountProperty(), GetDiscountProperty());
    CopyValue(target.GetPriceListRelationProperty(), GetPriceListRelationProperty());
    CopyValue(target.GetPriceListProperty(), GetPriceListProperty());
    // The order id is passed on only to a target that has a property for it.
    if (Datacore::TUnsignedIntegerProperty* orderId = InventoryOrderIdProperty(target))
        orderId->SetValue(InvoiceData<"order_id">().GetValue());
    // A target without a rows list gets parties and pricing only.
    if (target.GetRecords() != nullptr)
        ForEachActiveRow(m_records, [&](Datacore::TBasicDataObject& row) {
            const std::uint32_t stockItem = RowStockItemId(row);
            // Rows tied to no stock item are left out: of three rows with stock items 17, 0 and
            // 23, the target receives two.
            if (stockItem == 0)
                return;
            // The copy draws on the same stock item, which is no column and so no part of the copy.
            if (auto* copy =
                    dynamic_cast<TStockManagingRecordBase*>(AppendRowCopy(*target.GetRecords(), row)))
                copy->stockItemId = stockItem;
        });
    // Runs last, when the rows already carry their stock items, and also when no row was copied.
    NotifyDerivedDocument(*this, target);
}

} // namespace Gxdataspace
