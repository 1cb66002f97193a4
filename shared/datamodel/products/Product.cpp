/*
 * Gives a product its sub-lists, its column handlers, its duplicate and sort rules, and its ways
 * of taking prices or values from elsewhere. Handlers correct a discount or tax rate as it is set,
 * but changing a rate or a price does not move the other price: callers follow up with
 * RecalculateDependentPrice. A light product has no sub-lists, so the methods that use
 * translations check for null first.
 */
#include "shared/datamodel/products/Product.h"

#include "shared/datamodel/core/TextCollation.h"
#include "shared/datamodel/products/NewMeansOfTransport.h"
#include "shared/datamodel/products/PriceDerivation.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/ProductToSupplierAssignment.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "shared/foundation/translation/Languages.h"

namespace Gxdataspace {

TProduct::TProduct(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light, bool referential)
    : TTableDataObject(TypeId, owner, linkColumn, referential)
{
    // The lists link their rows to this product through the given columns; the handlers further
    // down are bound for light products too.
    if (!light) {
        m_suppliers =
            new TProductToSupplierAssignmentsList(this, TProductToSupplierAssignment::ColumnId<"product">());
        m_translatedValues = new TTranslatedValuesList(this, TTranslatedValue::ColumnId<"parent_id">(),
                                                       TTranslatedValue::ColumnId<"parent_type">());
        m_newMeansOfTransport =
            new TNewMeansOfTransportList(this, TNewMeansOfTransport::ColumnId<"product">());
        // The same three columns that the GetLocalized methods look up; keep both in step.
        for (const std::uint16_t column : {ColumnId<"name">(), ColumnId<"symbol">(), ColumnId<"unit_type">()})
            m_translatedValues->AddColumn(column, false, 0);
    }
    using Datacore::TChangeHandler;
    Prop<"discount">().onChanging = TChangeHandler<double>::Bind<&TProduct::ValidateDiscount>(*this);
    Prop<"net_price">().onChanging =
        TChangeHandler<Velmocommons::Currency>::Bind<&TProduct::OnNetPriceChanging>(*this);
    Prop<"gross_price">().onChanging =
        TChangeHandler<Velmocommons::Currency>::Bind<&TProduct::OnGrossPriceChanging>(*this);
    Prop<"tax_rate">().onChanging = TChangeHandler<double>::Bind<&TProduct::NormalizeTaxRate>(*this);
}

bool TProduct::IsDuplicateOf(const Datacore::TBasicDataObject& other) const
{
    const auto* product = dynamic_cast<const TProduct*>(&other);
    if (product == nullptr)
        return false;
    // Equal names are enough, whatever the fiscal names are.
    if (Prop<"name">().LowerCase() == product->Prop<"name">().LowerCase())
        return true;
    // Blank fiscal names prove nothing: without this test two products that both lack one would
    // count as duplicates.
    if (Prop<"fiscal_name">().IsBlank() || product->Prop<"fiscal_name">().IsBlank())
        return false;
    return Prop<"fiscal_name">().LowerCase() == product->Prop<"fiscal_name">().LowerCase();
}

// Orders by name or fiscal name in Polish collation, letter case aside. Zero, meaning equal, is
// also the answer for another class of object and for columns that have no order here.
int TProduct::CompareByColumn(const Datacore::TBasicDataObject& other, unsigned column) const
{
    const auto* product = dynamic_cast<const TProduct*>(&other);
    if (product == nullptr)
        return 0;
    switch (column) {
    case ColumnId<"name">():
        return ComparePolishTexts(Prop<"name">().LowerCase(), product->Prop<"name">().LowerCase());
    case ColumnId<"fiscal_name">():
        return ComparePolishTexts(Prop<"fiscal_name">().LowerCase(),
                                  product->Prop<"fiscal_name">().LowerCase());
    default:
        return 0;
    }
}

void TProduct::ValidateDiscount(double& discount)
{
    // Changes the argument in place, so the column takes the clamped value.
    Velmocommons::ClampToUnitRange(discount);
}

// This handler and the next accept the price unchanged.
void TProduct::OnNetPriceChanging(Velmocommons::Currency&) {}

void TProduct::OnGrossPriceChanging(Velmocommons::Currency&) {}

void TProduct::NormalizeTaxRate(double& rate)
{
    Velmocommons::NormalizeVatRate(rate);
}

// Gives the column's translation into the active document language, or the product's own text when
// the product is light, no language is active or no translation is found.
std::string TProduct::Localized(std::uint32_t column, const std::string& own) const
{
    const Velmocommons::TLanguageRecord* language = Velmocommons::DocLanguages().GetActive();
    if (m_translatedValues == nullptr || language == nullptr)
        return own;
    const TTranslatedValue* value =
        m_translatedValues->FindValue(column, static_cast<std::uint32_t>(language->Code()));
    return value != nullptr ? value->GetValue() : own;
}

std::string TProduct::GetLocalizedName() const
{
    return Localized(ColumnId<"name">(), Prop<"name">().GetValue());
}

std::string TProduct::GetLocalizedUnitType() const
{
    return Localized(ColumnId<"unit_type">(), Prop<"unit_type">().GetValue());
}

std::string TProduct::GetLocalizedSymbol() const
{
    return Localized(ColumnId<"symbol">(), Prop<"symbol">().GetValue());
}

// Works on local copies of both prices and stores only the one calc_by does not name: the gross
// price for 1, the net price for 2, nothing otherwise. Call it after the rate, the basis or the
// base price has changed.
void TProduct::RecalculateDependentPrice()
{
    Velmocommons::Currency net = Prop<"net_price">().GetValue();
    Velmocommons::Currency gross = Prop<"gross_price">().GetValue();
    const unsigned calcBy = Prop<"calc_by">().GetValue();
    DeriveDependentPrice(calcBy, Prop<"tax_rate">().GetValue(), Prop<"price_resolution">().GetValue(), net, gross);
    if (calcBy == 1)
        Prop<"gross_price">().SetValue(gross);
    else if (calcBy == 2)
        Prop<"net_price">().SetValue(net);
}

bool TProduct::HasName() const
{
    return !Prop<"name">().IsBlank();
}

// Matches the entry by product name, not by id, ignoring letter case and outer blanks. A product
// that the price list does not contain keeps its prices.
void TProduct::ApplyPriceList(const TPriceList& priceList)
{
    const TPriceListItemsList* items = priceList.GetItems();
    const TPriceListItem* item =
        items == nullptr ? nullptr : items->FindByProductName(Prop<"name">().GetValue());
    if (item == nullptr)
        return;
    // Both prices, the basis and the decimals are taken together so that they agree with each
    // other. Nothing is recalculated, so the derived price is still the one worked out at the rate
    // of the entry's product.
    Prop<"net_price">().Assign(item->Prop<"net_price">());
    Prop<"gross_price">().Assign(item->Prop<"gross_price">());
    Prop<"calc_by">().Assign(item->Prop<"calc_by">());
    Prop<"price_resolution">().Assign(item->Prop<"price_resolution">());
}

// Turns this object into a copy of a dictionary product that remembers where it came from.
void TProduct::CopyFromDictionaryProduct(const TProduct& product)
{
    AssignValues(product, false, true);
    // If either side is light, the translations are left out of the copy.
    if (m_translatedValues != nullptr && product.m_translatedValues != nullptr)
        m_translatedValues->AssignValuesDeep(*product.m_translatedValues, false);
    // Set last, so that the copied values cannot replace the reference to the source product.
    Prop<"dictionary_ref">().SetValue(product.GetId());
}

} // namespace Gxdataspace
