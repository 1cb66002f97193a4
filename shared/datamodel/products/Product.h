#pragma once

#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/products/NewMeansOfTransport.h"
#include "shared/datamodel/products/ProductToSupplierAssignment.h"

#include <cstdint>
#include <string>

namespace Gxdataspace {

class TPriceList;
class TTranslatedValuesList;

inline constexpr TColumn ProductColumns[] = {
    {462, "name", TColumnKind::Text},
    {463, "symbol", TColumnKind::Varchar},
    {464, "unit_type", TColumnKind::Varchar},
    // A fraction 0..1.
    {465, "discount", TColumnKind::Double},
    {466, "net_price", TColumnKind::Currency},
    {467, "gross_price", TColumnKind::Currency},
    // Percent; negative values are the special rate codes.
    {468, "tax_rate", TColumnKind::Double},
    // 1 net entered (gross follows), 2 gross entered (net follows), else neither follows.
    {469, "calc_by", TColumnKind::UnsignedInteger},
    // Decimals of the unit prices; 0 means 2.
    {470, "price_resolution", TColumnKind::Byte, "", "GX191ORV11"},
    {471, "fiscal", TColumnKind::Boolean, "", "GX260ORV13"},
    {472, "fiscal_name", TColumnKind::Varchar, "", "GX260ORV13"},
    {473, "ean", TColumnKind::Varchar, "", "GX340ORV19", "KV140ORV17"},
    {474, "producers_code", TColumnKind::Varchar, "", "GX340ORV19", "KV140ORV17"},
    {475, "remarks", TColumnKind::Text, "", "GX340ORV19", "KV140ORV17"},
    // The dictionary product this one was copied from; 0 = none.
    {476, "dictionary_ref", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
    {477, "bloz", TColumnKind::Varchar, "", "GX340ORV19", "KV140ORV17"},
    {478, "active", TColumnKind::Boolean, "1", "GX340ORV19", "KV140ORV17"},
    // GTU bit set: bit 0 GTU_01 ...
    {479, "groups", TColumnKind::UnsignedInteger, "", "GX360ORV20", "KV151ORV20"},
    {480, "pkwiu", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {481, "cn", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {482, "pkob", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {483, "excise_per_unit", TColumnKind::Currency, "", "GX400ORV25", "KV200ORV25"},
    {484, "attachment_15", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {485, "own_code", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {486, "excise_rate", TColumnKind::Double, "", "GX400ORV25", "KV200ORV25"},
    {487, "declared_excise_in_price", TColumnKind::Double, "", "GX400ORV25", "KV200ORV25"},
};

// A product or service (tb_products): the dictionary's row and the product part of every document
// item. It owns its suppliers, its texts in document languages and its new-means-of-transport data;
// a light product has none of them.
class TProduct : public TTableDataObject<ProductColumns>
{
public:
    static constexpr std::uint16_t TypeId = 17;

    explicit TProduct(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                      bool light = false, bool referential = false);

    // Same lower-case name, or else same non-blank lower-case fiscal name.
    bool IsDuplicateOf(const Datacore::TBasicDataObject& other) const override;
    // Names (462) and fiscal names (472) in Polish order of their lower case; 0 otherwise.
    int CompareByColumn(const Datacore::TBasicDataObject& other, unsigned column) const override;

    // Change handlers: the discount kept within 0..1; the prices as given; a negative rate that is
    // no special code becomes 0.
    virtual void ValidateDiscount(double& discount);
    virtual void OnNetPriceChanging(Velmocommons::Currency& price);
    virtual void OnGrossPriceChanging(Velmocommons::Currency& price);
    virtual void NormalizeTaxRate(double& rate);
    // The text in the active document language when the product has one (even an empty one), else
    // its own.
    virtual std::string GetLocalizedName() const;
    virtual std::string GetLocalizedUnitType() const;
    virtual std::string GetLocalizedSymbol() const;
    // The price that calc_by says follows, from the entered one at the product's resolution.
    virtual void RecalculateDependentPrice();
    virtual bool HasName() const;
    // The prices of the price list's entry of this product's name; nothing without one.
    virtual void ApplyPriceList(const TPriceList& priceList);
    // The dictionary product's values and translations, remembering where they came from.
    virtual void CopyFromDictionaryProduct(const TProduct& product);

    // Null in a light product.
    TProductToSupplierAssignmentsList* GetSuppliers() const { return m_suppliers; }
    TTranslatedValuesList* GetTranslatedValues() const { return m_translatedValues; }
    TNewMeansOfTransportList* GetNewMeansOfTransport() const { return m_newMeansOfTransport; }

private:
    std::string Localized(std::uint32_t column, const std::string& own) const;

    TProductToSupplierAssignmentsList* m_suppliers = nullptr;
    TTranslatedValuesList* m_translatedValues = nullptr;
    TNewMeansOfTransportList* m_newMeansOfTransport = nullptr;
};

} // namespace Gxdataspace
