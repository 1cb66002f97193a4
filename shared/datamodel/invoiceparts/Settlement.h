#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/products/TranslatedValuesList.h"

#include <string>

namespace Gxdataspace {

class TBasicDocument;

inline constexpr TColumn SettlementColumns[] = {
    // Positive: a charge raising the amount payable; negative: a deduction.
    {2682, "amount", TColumnKind::Currency},
    {2683, "reason", TColumnKind::Varchar},
    {2684, "parent_id", TColumnKind::UnsignedInteger},
    {2685, "parent_type", TColumnKind::UnsignedInteger},
};

// A charge or deduction an invoice lists beside its items (tb_settlements), with its reason in the
// document languages; a light one has no translations.
class TSettlement : public TTableObject<120, SettlementColumns>
{
public:
    explicit TSettlement(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                         bool light = false, bool referential = false);

    // Settlement -> list -> invoice data -> document; null outside one.
    virtual TBasicDocument* GetDocument() const;
    // The amount in the document's other currency: from złoty by the inverse rate, from a foreign
    // currency by the rate, to 2 decimals; unchanged without a positive rate and denominator or
    // outside a document.
    virtual Velmocommons::Currency GetConvertedAmount() const;
    // The reason in the active document language when translated, else the reason itself.
    virtual std::string GetReasonText() const;

    TTranslatedValuesList* GetTranslatedValues() const { return m_translatedValues; }

private:
    TTranslatedValuesList* m_translatedValues = nullptr;
};

// The settlements of an invoice (query 124); every answer looks at the settlements not deleted.
class TSettlementsList : public Datacore::TItemsListBase<TSettlement, 120, 124>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual Velmocommons::Currency GetTotal() const;
    virtual Velmocommons::Currency GetConvertedTotal() const;
    virtual Velmocommons::Currency GetPositiveTotal() const;
    virtual Velmocommons::Currency GetNegativeTotal() const;
    virtual bool HasNegative() const;
    virtual bool HasPositive() const;
    virtual bool HasZero() const;
    // List -> invoice data -> document; null outside one.
    virtual TBasicDocument* GetDocument() const;

private:
    template <typename Take> Velmocommons::Currency Sum(Take take) const;
    template <typename Test> bool Any(Test test) const;
};

} // namespace Gxdataspace
