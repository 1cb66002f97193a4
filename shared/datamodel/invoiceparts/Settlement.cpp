/*
 * Works out what an invoice's settlements come to, in its own and its other currency, and which
 * reason text to show. The list answers its totals and sign checks through two private templates
 * that walk the visible items until the first null. A settlement finds its document by going up
 * through its owners, and conversion needs the currency data of that document.
 */
#include "shared/datamodel/invoiceparts/Settlement.h"

#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/OtherCurrencyAmount.h"
#include "shared/datamodel/products/TranslatedValue.h"
#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "shared/foundation/translation/Languages.h"

#include <algorithm>

namespace Gxdataspace {

using Velmocommons::Currency;

TSettlement::TSettlement(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light, bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    // A light settlement leaves m_translatedValues null, so its users must check the pointer.
    if (light)
        return;
    m_translatedValues = new TTranslatedValuesList(this, TTranslatedValue::ColumnId<"parent_id">(),
                                                   TTranslatedValue::ColumnId<"parent_type">());
    // GetReasonText looks translations up under this same column id.
    m_translatedValues->AddColumn(ColumnId<"reason">(), false, 0);
}

TBasicDocument* TSettlement::GetDocument() const
{
    // The cast gives null both for no owner and for an owner that is no settlements list.
    const auto* list = dynamic_cast<const TSettlementsList*>(GetOwner());
    return list == nullptr ? nullptr : list->GetDocument();
}

Currency TSettlement::GetConvertedAmount() const
{
    const Currency amount = Prop<"amount">().GetValue();
    const TBasicDocument* document = GetDocument();
    if (document == nullptr || document->GetBasicDocumentData() == nullptr)
        return amount;
    return AmountInOtherCurrency(amount, *document->GetBasicDocumentData());
}

std::string TSettlement::GetReasonText() const
{
    const Velmocommons::TLanguageRecord* language = Velmocommons::DocLanguages().GetActive();
    // Either can be missing: a light settlement has no list, and no document language may be
    // active.
    if (m_translatedValues != nullptr && language != nullptr) {
        const TTranslatedValue* value =
            m_translatedValues->FindValue(ColumnId<"reason">(), static_cast<std::uint32_t>(language->Code()));
        // An entry that is found is returned without a look at its text; only a missing one falls
        // back to the reason.
        if (value != nullptr)
            return value->GetValue();
    }
    return Prop<"reason">().GetValue();
}

template <typename Take> Currency TSettlementsList::Sum(Take take) const
{
    Currency total;
    for (int i = 0; const TSettlement* settlement = GetVisibleItem(i); ++i)
        total = Velmocommons::MoneySum(total, take(*settlement));
    return total;
}

template <typename Test> bool TSettlementsList::Any(Test test) const
{
    for (int i = 0; const TSettlement* settlement = GetVisibleItem(i); ++i)
        if (test(settlement->Prop<"amount">().GetValue()))
            return true;
    return false;
}

Currency TSettlementsList::GetTotal() const
{
    return Sum([](const TSettlement& s) { return s.Prop<"amount">().GetValue(); });
}

Currency TSettlementsList::GetConvertedTotal() const
{
    // Each amount is rounded before it is added: three settlements of 100.00 at an inverse rate of
    // 3 give 3 × 33.33 = 99.99, not 100.00.
    return Sum([](const TSettlement& s) { return s.GetConvertedAmount(); });
}

Currency TSettlementsList::GetPositiveTotal() const
{
    // A negative amount counts as 0 here, so 10, -4 and 0 give 10; GetNegativeTotal gives -4 for
    // the same three.
    return Sum([](const TSettlement& s) { return std::max(s.Prop<"amount">().GetValue(), Currency()); });
}

Currency TSettlementsList::GetNegativeTotal() const
{
    return Sum([](const TSettlement& s) { return std::min(s.Prop<"amount">().GetValue(), Currency()); });
}

bool TSettlementsList::HasNegative() const
{
    return Any([](Currency amount) { return amount < Currency(); });
}

bool TSettlementsList::HasPositive() const
{
    return Any([](Currency amount) { return amount > Currency(); });
}

bool TSettlementsList::HasZero() const
{
    return Any([](Currency amount) { return amount == Currency(); });
}

TBasicDocument* TSettlementsList::GetDocument() const
{
    // The first owner is checked because it is dereferenced; the cast turns a missing or unrelated
    // owner above it into null.
    return GetOwner() == nullptr ? nullptr : dynamic_cast<TBasicDocument*>(GetOwner()->GetOwner());
}

} // namespace Gxdataspace
