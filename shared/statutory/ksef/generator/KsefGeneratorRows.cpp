// The rows (FaWiersz) and the codes and decimals they are written with.
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/statutory/ksef/generator/KsefCurrencyFacts.h"
#include "shared/statutory/ksef/generator/KsefDocumentCodes.h"
#include "shared/statutory/ksef/generator/KsefFaFilling.h"
#include "shared/statutory/ksef/generator/KsefGenerator.h"
#include "shared/statutory/ksef/generator/KsefNumberDecimals.h"
#include "shared/statutory/ksef/generator/KsefRowSource.h"

#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/invoices/OrderSpecificationItemsList.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/TranslatedValue.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace KsefGenerator {

using namespace Codes;
using namespace KsefFa_v3_0;
using Velmocommons::Currency;

// The elements that a row and an order row share, under their own names in each.
struct TItemElements
{
    // The members are references into one generated row, so this object must not outlive that row.
    // RowElements and OrderRowElements fill it by position, and since every member has the same
    // type, a changed order here would compile and send values to the wrong elements.
    Xsd::TXsdElement &UuId, &Name, &Index, &Gtin, &Pkwiu, &Cn, &Pkob, &Unit, &Quantity;
    Xsd::TXsdElement &Rate, &OssRate, &Attachment15, &Excise, &Gtu, &Procedure;
};

namespace {

// The trimmed translation, or the trimmed fallback when there is none or it is blank.
std::string Translated(const Gxdataspace::TTranslatedValuesList* translations, std::uint32_t column,
                       std::uint32_t language, const std::string& fallback)
{
    const Gxdataspace::TTranslatedValue* value = translations != nullptr ? translations->FindValue(column, language) : nullptr;
    const std::string text = value != nullptr ? Trimmed(value->GetValue()) : std::string();
    return text.empty() ? Trimmed(fallback) : text;
}

// Keys for FindValue. The first two are looked up in the product's translations, the three after
// them in those of the correction record.
constexpr std::uint32_t ProductNameColumn = 462;
constexpr std::uint32_t ProductUnitColumn = 464;
constexpr std::uint32_t CorrectionNameColumn = 1122;
constexpr std::uint32_t CorrectionBeforeUnitColumn = 1107;
constexpr std::uint32_t CorrectionUnitColumn = 1108;

// One side of a correction row with its own quantity, prices and values.
TRowSource SideSource(const Gxdataspace::TCrtInvoiceRecord& record, const Gxdataspace::TCrtSubrecord& side,
                      std::uint32_t unitColumn, std::uint32_t language)
{
    // The name and the item options belong to the record and are the same on both sides. Product,
    // quantity, unit, prices and values are read for the given side, which must have a product, as
    // its unit and later its rate are read through it.
    TRowSource source;
    source.Product = side.GetProduct();
    source.Quantity = side.GetQuantityObject();
    source.Options = record.GetItemOptions();
    source.Name = Translated(record.GetTranslatedValues(), CorrectionNameColumn, language, record.Prop<"name">().GetValue());
    // The unit has a translation column for each side, hence the parameter; without a translation
    // the unit of that side's product is used.
    source.Unit = Translated(record.GetTranslatedValues(), unitColumn, language, source.Product->Prop<"unit_type">().GetValue());
    source.Priced = true;
    source.NetPrice = side.GetNetPriceAfterDiscount();
    source.GrossPrice = side.GetGrossPriceAfterDiscount();
    source.NetValue = side.Prop<"net_value">().GetValue();
    source.VatValue = side.Prop<"tax_amount">().GetValue();
    source.GrossValue = side.Prop<"gross_value">().GetValue();
    return source;
}

// Compares what affects the money: rate, quantity, prices and values, all for exact equality. The
// unit is not compared, so two sides that differ in nothing else count as the same row. Both sides
// must have a product and a quantity.
bool SameRow(const TRowSource& a, const TRowSource& b)
{
    return a.Product->Prop<"tax_rate">().GetValue() == b.Product->Prop<"tax_rate">().GetValue() &&
           a.Quantity->Prop<"value">().GetValue() == b.Quantity->Prop<"value">().GetValue() &&
           a.NetPrice == b.NetPrice && a.GrossPrice == b.GrossPrice && a.NetValue == b.NetValue &&
           a.VatValue == b.VatValue && a.GrossValue == b.GrossValue;
}

// A changed correction row is its state before (marked so) and its state after, so that the rows
// alone give each rate's difference; an unchanged one is written once, with values of 0.
void AppendCorrectionSources(const Gxdataspace::TCrtInvoiceRecord& record, std::uint32_t language,
                             std::vector<TRowSource>& sources)
{
    TRowSource before = SideSource(record, *record.GetBefore(), CorrectionBeforeUnitColumn, language);
    TRowSource after = SideSource(record, *record.GetAfter(), CorrectionUnitColumn, language);
    // With 100 net before and 80 after, two sources result: the first marked as the state before
    // with 100, the second with 80, a difference of -20. The state before must be added first,
    // because FillRows numbers the rows in this order.
    if (!SameRow(before, after)) {
        before.Before = true;
        sources.push_back(std::move(before));
    } else {
        // Only the values are cleared. Quantity and prices stay, so the row still shows what was
        // sold but adds nothing to its rate's difference. The before side is dropped.
        after.NetValue = after.VatValue = after.GrossValue = Currency();
    }
    sources.push_back(std::move(after));
}

// A document's rows are nearly all of one type, and each cast walks the class tree: the answer is
// kept for the type and cast again only when a row of another type comes.
class TPricedRowCast
{
public:
    const Gxdataspace::TRegInvoiceRecordBase* operator()(const Datacore::TBasicDataObject& record)
    {
        // The null start value differs from every address, so the first call does the cast. If one
        // type had two type_info objects, the comparison would only cause another cast, never a
        // wrong answer, since equal addresses mean the same type.
        if (const std::type_info* type = &typeid(record); type != m_type) {
            m_type = type;
            m_priced = dynamic_cast<const Gxdataspace::TRegInvoiceRecordBase*>(&record) != nullptr;
        }
        // The static cast is valid because the dynamic cast has already succeeded for an object of
        // exactly this dynamic type.
        return m_priced ? static_cast<const Gxdataspace::TRegInvoiceRecordBase*>(&record) : nullptr;
    }

private:
    const std::type_info* m_type = nullptr;
    bool m_priced = false;
};

// Nothing for a record that is no row of a document.
void AppendRowSources(const Datacore::TBasicDataObject& record, std::uint32_t language, TPricedRowCast& asPriced,
                      std::vector<TRowSource>& sources)
{
    // Priced rows, nearly all, are asked for first: a cast that fails walks the whole class tree.
    const Gxdataspace::TRegInvoiceRecordBase* priced = asPriced(record);
    // Corrections are asked for before the general stock row below, since they have two sides and
    // must go through AppendCorrectionSources. They alone can add two sources for one record.
    if (priced == nullptr)
        if (const auto* correction = dynamic_cast<const Gxdataspace::TCrtInvoiceRecord*>(&record)) {
            AppendCorrectionSources(*correction, language, sources);
            return;
        }
    // A row that is not priced, but still manages stock, gets a source too. Its Priced flag stays
    // unset, and FillRows then writes the item without prices and values.
    const Gxdataspace::TStockManagingRecordBase* row =
        priced != nullptr ? priced : dynamic_cast<const Gxdataspace::TStockManagingRecordBase*>(&record);
    if (row == nullptr)
        return;
    // Filled in place. The reference holds only until the vector grows again, so nothing may be
    // added to sources below this line.
    TRowSource& source = sources.emplace_back();
    source.Product = row->GetProduct();
    source.Quantity = row->GetQuantityObject();
    source.Options = row->GetItemOptions();
    // Here the translations come from the product, unlike in a correction, where the record
    // carries its own. The row must have a product.
    const Gxdataspace::TTranslatedValuesList* translations = source.Product->GetTranslatedValues();
    source.Name = Translated(translations, ProductNameColumn, language, source.Product->Prop<"name">().GetValue());
    source.Unit = Translated(translations, ProductUnitColumn, language, source.Product->Prop<"unit_type">().GetValue());
    if (priced != nullptr) {
        // Read in one call, so that prices and values come from the same set of amounts.
        const Gxdataspace::TRowAmounts amounts = priced->GetRowAmounts();
        source.Priced = true;
        source.NetPrice = amounts.netPrice;
        source.GrossPrice = amounts.grossPrice;
        source.NetValue = amounts.values.net;
        source.GrossValue = amounts.values.gross;
        source.VatValue = amounts.values.vat;
    }
}

template <class TRow> TItemElements RowElements(TRow& r)
{
    // The order must follow the members of TItemElements exactly, as the values are bound by
    // position.
    return {r.UU_ID, r.P_7, r.Indeks, r.GTIN, r.PKWiU, r.CN, r.PKOB, r.P_8A, r.P_8B,
            r.P_12, r.P_12_XII, r.P_12_Zal_15, r.KwotaAkcyzy, r.GTU, r.Procedura};
}

TItemElements OrderRowElements(TKsefFa_FakturaFaZamowienieWiersz& r)
{
    // The same positions as in RowElements, under the order row's names, so that FillItem can
    // write both kinds of row. An element added to one list needs its counterpart in the other.
    return {r.UU_IDZ, r.P_7Z, r.IndeksZ, r.GTINZ, r.PKWiUZ, r.CNZ, r.PKOBZ, r.P_8AZ, r.P_8BZ,
            r.P_12Z, r.P_12Z_XII, r.P_12Z_Zal_15, r.KwotaAkcyzyZ, r.GTUZ, r.ProceduraZ};
}

} // namespace

// Writes what a row and an order row have in common. The row number, prices, values and the mark
// of the state before differ between them and are left to FillRows and FillOrder.
void TKSeFGenerator::FillItem(const TItemElements& elements, const TRowSource& source)
{
    const Gxdataspace::TProduct& product = *source.Product;
    if (source.Options != nullptr)
        SetTrimmedOrOmit(elements.UuId, source.Options->Prop<"uu_id">().GetValue());
    SetText(elements.Name, source.Name);
    SetTrimmedOrOmit(elements.Index, product.Prop<"own_code">().GetValue());
    SetTrimmedOrOmit(elements.Gtin, product.Prop<"ean">().GetValue());
    SetTrimmedOrOmit(elements.Pkwiu, product.Prop<"pkwiu">().GetValue());
    SetTrimmedOrOmit(elements.Cn, product.Prop<"cn">().GetValue());
    SetTrimmedOrOmit(elements.Pkob, product.Prop<"pkob">().GetValue());
    SetText(elements.Unit, source.Unit);
    // The value is rounded to 6 decimals first; how many of them are written is a separate choice
    // that depends on the settings.
    SetDecimal(elements.Quantity, Velmocommons::RoundTo(source.Quantity->Prop<"value">().GetValue(), 6),
               QuantityDecimals(*source.Quantity));
    const bool margin = IsMarginInvoice();
    const bool oss = Invoice->InvoiceData<"oss">().GetValue();
    const double rate = product.Prop<"tax_rate">().GetValue();
    // At most one of the two rate elements is written: a margin invoice gets neither, an OSS
    // invoice gets OssRate as a number, and any other gets Rate as a code. The OSS test here
    // matches VatRateCode, which has no code for such invoices.
    if (!margin && !oss)
        SetText(elements.Rate, VatRateCode(rate));
    // A rate below 0 is written as 0, and its decimals are worked out from that same limited
    // value.
    if (!margin && oss)
        SetDecimal(elements.OssRate, std::max(rate, 0.0), AmountDecimals(std::max(rate, 0.0)));
    if (product.Prop<"attachment_15">().GetValue())
        SetNumber(elements.Attachment15, 1);
    if (source.Options != nullptr) {
        // Only an excise above zero is declared; zero and negative amounts leave the element out.
        if (const Currency excise = source.Options->Prop<"declared_excise_amount">().GetValue(); excise > Currency())
            SetAmount(elements.Excise, excise);
        if (const std::string code = ProcedureCode(source.Options->Prop<"procedure">().GetValue()); !code.empty())
            SetText(elements.Procedure, code);
    }
    // Products with no group, or with a combination that GtuCode does not know, get no element
    // instead of an empty one.
    if (const std::string code = GtuCode(product.Prop<"groups">().GetValue()); !code.empty())
        SetText(elements.Gtu, code);
}

std::vector<TRowSource> TKSeFGenerator::RowSources() const
{
    std::vector<TRowSource> sources;
    const auto* document = dynamic_cast<const Gxdataspace::TStockManagingDocument*>(Invoice);
    const Datacore::TBasicObjectList* records = document != nullptr ? document->GetRecords() : nullptr;
    // Both an invoice that manages no stock and one without a record list end here with no rows.
    if (records == nullptr)
        return sources;
    const std::uint32_t language = Invoice->Header<"language">().GetValue();
    // A starting size only: a changed correction record gives two sources, so the vector may still
    // grow.
    sources.reserve(static_cast<std::size_t>(records->GetItemCount()));
    // One object for the whole loop, because the remembered type is of use only from one record to
    // the next.
    TPricedRowCast asPriced;
    for (int i = 0; i < records->GetItemCount(); ++i) {
        const Datacore::TBasicDataObject* record = records->GetItem(i);
        if (record != nullptr && !record->IsDeleted())
            AppendRowSources(*record, language, asPriced, sources);
    }
    return sources;
}

void TKSeFGenerator::FillRows(TKsefFa_Faktura& root, const std::vector<TRowSource>& rows)
{
    const bool margin = IsMarginInvoice();
    const bool mixed = Invoice->InvoiceData<"calculation_mode">().GetValue() == MixedCalculation;
    const bool withPln = ForeignCurrencyWithPln();
    int number = 0;
    for (const TRowSource& source : rows) {
        const Gxdataspace::TProduct& product = *source.Product;
        auto& row = Fresh(root.Fa.FaWiersz.AddItem());
        // Numbers count sources, not records. If the first correction record is unchanged and the
        // second changed, the rows are 1 for the first, then 2 and 3 for the states before and
        // after of the second.
        SetNumber(row.NrWierszaFa, ++number);
        FillItem(RowElements(row), source);
        const bool gross = product.Prop<"calc_by">().GetValue() == CalcByGross;
        const unsigned resolution = product.Prop<"price_resolution">().GetValue();
        if (!margin && source.Priced) {
            // A row gets one unit price, gross or net, by the way its product is calculated, even
            // when the document's calculation is mixed.
            if (gross)
                SetAmount(row.P_9B, source.GrossPrice, PriceDecimals(source.GrossPrice, resolution));
            else
                SetAmount(row.P_9A, source.NetPrice, PriceDecimals(source.NetPrice, resolution));
            // A net row has P_11 and a gross row P_11A. In mixed calculation each row has both and
            // the VAT value as well, so that rows of the two kinds can be read together.
            if (!gross || mixed)
                SetAmount(row.P_11, source.NetValue);
            if (gross || mixed)
                SetAmount(row.P_11A, source.GrossValue);
            if (mixed)
                SetAmount(row.P_11Vat, source.VatValue);
        }
        // The exchange rate is the invoice's, repeated on each row with 6 decimals.
        if (withPln)
            SetDecimal(row.KursWaluty, UnitExchangeRate(*Invoice), 6);
        if (source.Before)
            SetNumber(row.StanPrzed, 1);
    }
}

bool TKSeFGenerator::CorrectionChangesBaseOrTax()
{
    // Each rate is tested by itself, so changes that cancel out still count: +100 net at one rate
    // and -100 at another give true, though the sum is 0.
    for (const Gxdataspace::TRateTotalsRow& row : RateTotals().rows)
        if (row.totals.net != Currency() || row.totals.vat != Currency())
            return true;
    return false;
}

void TKSeFGenerator::FillOrder(TKsefFa_Faktura& root)
{
    const Gxdataspace::TOrderSpecificationItemsList* items = Invoice->GetOrderSpecificationItems();
    // A correction of an advance that changes its base or tax but not its order confirms the order:
    // each of its rows as it stood before the correction and again, the same, after it.
    const bool confirmed = Correction != nullptr;
    // For a correction the document type is not asked; changed totals decide instead. One that
    // leaves every rate's net and VAT at zero writes no order.
    const bool kindHasOrder = confirmed ? CorrectionChangesBaseOrTax()
                                        : Gxdataspace::DocumentTypeAllowsOrderSpecification(DocumentType());
    // The null test must come before the count. The order is written only for the advance scope,
    // and only when the mode does not turn order items off.
    if (!kindHasOrder || items == nullptr || items->CountNotDeleted() == 0 ||
        Invoice->InvoiceData<"order_specification_mode">().GetValue() == NoOrderItems ||
        Invoice->InvoiceData<"scope">().GetValue() != Gxdataspace::TBasicInvoice::ScopeAdvance)
        return;
    auto& order = root.Fa.Zamowienie;
    // The order's value is the list's own gross total, not a sum of the rows written below.
    SetAmount(order.WartoscZamowienia, items->GetGrossTotal());
    const bool margin = IsMarginInvoice();
    int number = 0;
    TPricedRowCast asPriced;
    for (int i = 0; i < items->GetItemCount(); ++i) {
        const Datacore::TBasicDataObject* item = items->GetItem(i);
        std::vector<TRowSource> sources;
        if (item != nullptr && !item->IsDeleted())
            AppendRowSources(*item, Invoice->Header<"language">().GetValue(), asPriced, sources);
        // A deleted item, or a record that is no row, leaves the vector empty and takes no number.
        if (sources.empty())
            continue;
        const TRowSource& source = sources.front();
        const Gxdataspace::TProduct& product = *source.Product;
        Currency price = source.NetPrice, net = source.NetValue, vat = source.VatValue;
        const unsigned resolution = product.Prop<"price_resolution">().GetValue();
        // An item calculated by net keeps the amounts of its source. For one calculated by gross,
        // the net price, net value and VAT are worked out again from the product's gross price,
        // since the order row is written with a net price in either case. The gross result itself
        // is not written.
        if (product.Prop<"calc_by">().GetValue() == CalcByGross) {
            // The gross line as the order priced it: no discount on specification items.
            Currency gross;
            Velmocommons::CalcLineFromGrossPrice(product.Prop<"gross_price">().GetValue(), product.Prop<"tax_rate">().GetValue(),
                                                 source.Quantity->Prop<"value">().GetValue(), 0, net, vat, gross, price,
                                                 resolution == 0 ? 2 : resolution);
        }
        // Without a correction each item gives one unmarked row. With one it gives two equal rows,
        // the first marked as the state before: two items become rows 1 to 4, with 1 and 3 marked.
        for (const bool before : confirmed ? std::vector<bool>{true, false} : std::vector<bool>{false}) {
            auto& row = Fresh(order.ZamowienieWiersz.AddItem());
            SetNumber(row.NrWierszaZam, ++number);
            FillItem(OrderRowElements(row), source);
            if (!margin) {
                SetAmount(row.P_9AZ, price, PriceDecimals(price, resolution));
                SetAmount(row.P_11NettoZ, net);
                SetAmount(row.P_11VatZ, vat);
            }
            if (before)
                SetNumber(row.StanPrzedZ, 1);
        }
    }
}

std::string TKSeFGenerator::VatRateCode(double rate) const
{
    const auto& invoice = *Invoice;
    if (invoice.InvoiceData<"oss">().GetValue())
        return {};
    // Exact comparison is fine here, as whole numbers of this size have exact double values. The
    // cast drops the decimals, so 23.0 gives "23". Rates not in the list fall through to the tests
    // below.
    for (const double whole : {23.0, 22.0, 8.0, 7.0, 5.0, 4.0, 3.0})
        if (rate == whole)
            return std::to_string(static_cast<int>(whole));
    const std::uint32_t territoriality = invoice.InvoiceData<"territoriality">().GetValue();
    const bool byCustomer = invoice.InvoiceData<"taxated_by_customer">().GetValue();
    // The zero rate depends on territoriality: 2 gives "0 EX", 1 with the isg flag gives "0 WDT",
    // and everything else, including 1 without that flag, gives "0 KR".
    if (rate == 0)
        return territoriality == 2 ? "0 EX" : territoriality == 1 && invoice.InvoiceData<"isg">().GetValue() ? "0 WDT" : "0 KR";
    if (rate == Velmocommons::VatRateExempt)
        return "zw";
    // A domestic row of the reverse-charge rate is reverse charged whatever the document's flag says.
    if (rate == Velmocommons::VatRateUndefined && territoriality == 0)
        return "oo";
    // The taxated_by_customer flag changes the code only for territoriality 1; for 2 the answer
    // below is "np I" either way.
    if (rate == Velmocommons::VatRateNotApplicable && territoriality == 1)
        return byCustomer ? "np II" : "np I";
    if (rate == Velmocommons::VatRateNotApplicable && territoriality == 2)
        return "np I";
    // An empty text means that no code fits, such as for a rate of 6.
    return {};
}

std::string TKSeFGenerator::GtuCode(std::uint32_t groups) const
{
    // The bits do not run on evenly: 0x100 has no code, so GTU_09 is 0x200 and the later codes are
    // shifted by one bit.
    static const std::pair<std::uint32_t, const char*> codes[] = {
        {0x1, "GTU_01"},   {0x2, "GTU_02"},   {0x4, "GTU_03"},   {0x8, "GTU_04"},  {0x10, "GTU_05"},
        {0x20, "GTU_06"},  {0x40, "GTU_07"},  {0x80, "GTU_08"},  {0x200, "GTU_09"}, {0x400, "GTU_10"},
        {0x800, "GTU_11"}, {0x1000, "GTU_12"}, {0x2000, "GTU_13"}};
    for (const auto& [bit, code] : codes)
        if (groups == bit)
            return code;
    return {};
}

std::string TKSeFGenerator::ProcedureCode(std::uint32_t procedure) const
{
    static const std::pair<std::uint32_t, const char*> codes[] = {
        {0x10, "TT_D"},    {0x80, "I_42"},           {0x100, "I_63"},           {0x400, "B_SPV"},
        {0x800, "B_SPV_DOSTAWA"}, {0x1000, "B_MPV_PROWIZJA"}, {0x4000, "WSTO_EE"}, {0x8000, "IED"}};
    // Here too the whole value must match one entry. Any other value gives an empty text, and
    // FillItem then leaves the element out.
    for (const auto& [bit, code] : codes)
        if (procedure == bit)
            return code;
    return {};
}

int TKSeFGenerator::QuantityDecimals(const Gxdataspace::TProductQuantity& quantity) const
{
    // The namespace must be spelled out: inside the class the member of the same name hides the
    // free function.
    return KsefGenerator::QuantityDecimals(quantity, m_settings.KsefNumbersMimicRender);
}

int TKSeFGenerator::PriceDecimals(Currency, unsigned resolution) const
{
    return KsefGenerator::PriceDecimals(resolution, m_settings.KsefNumbersMimicRender);
}

int TKSeFGenerator::AmountDecimals(double number) const
{
    // The decimals follow the number itself when the printout is imitated, otherwise they are
    // always 6. FillItem uses this for the OSS rate.
    return m_settings.KsefNumbersMimicRender ? SignificantDecimals(number) : 6;
}

} // namespace KsefGenerator
