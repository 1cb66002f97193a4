/*
 * Builds the parts of a correcting invoice's item and supplies the texts and units that stand on
 * the document. The constructor creates both sides, the difference quantity, the options and the
 * translations, or none of them for a light item. The name, title and unit getters all end in
 * Translated, which looks up the active document language by key and falls back to the text it was
 * given.
 */
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/foundation/translation/Languages.h"

namespace Gxdataspace {

TCrtInvoiceRecord::TCrtInvoiceRecord(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                     bool referential)
    : TTableDataObject(TypeId, owner, linkColumn, referential)
{
    // Leaving here keeps the part pointers null, which is why the methods below test them before
    // use.
    if (light)
        return;
    m_before = new TCrtSubrecord(this, ColumnId<"before">());
    m_after = new TCrtSubrecord(this, ColumnId<"after">());
    // The unique_ptr owns this quantity, and the plain pointer of the base class lets
    // GetQuantityDifference fill it.
    m_ownedQuantityDifference = std::make_unique<TProductQuantity>(this, 0);
    m_quantityDifference = m_ownedQuantityDifference.get();
    m_itemOptions = new TInvoiceItemOptions(this, ColumnId<"options">());
    m_translatedValues = new TTranslatedValuesList(this, TTranslatedValue::ColumnId<"parent_id">(),
                                                   TTranslatedValue::ColumnId<"parent_type">());
    // The keys are 1122, 1123, 1107 and 1108, the same four that the getters below pass to
    // Translated.
    for (const std::uint32_t column :
         {std::uint32_t{ColumnId<"name">()}, std::uint32_t{ColumnId<"title">()}, BeforeUnitKey, AfterUnitKey})
        m_translatedValues->AddColumn(column, false, 0);
}

// Defined here because destroying the unique_ptr needs the full TProductQuantity type.
TCrtInvoiceRecord::~TCrtInvoiceRecord() = default;

bool TCrtInvoiceRecord::IsComplete() const
{
    if (Prop<"name">().IsBlank())
        return false;
    if (VatRowTermsOf(GetCrtDocument()).simplified)
        return true;
    const auto unitFilled = [](const TCrtSubrecord* side) {
        return side != nullptr && side->GetProduct() != nullptr &&
               !side->GetProduct()->Prop<"unit_type">().IsBlank();
    };
    // A null side or product counts as unfilled, so a light item is incomplete unless the invoice
    // is simplified.
    return unitFilled(m_before) && unitFilled(m_after);
}

TCrtInvoice* TCrtInvoiceRecord::GetCrtInvoice() const
{
    return dynamic_cast<TCrtInvoice*>(GetCrtDocument());
}

std::string TCrtInvoiceRecord::Translated(std::uint32_t key, const std::string& own) const
{
    const Velmocommons::TLanguageRecord* language = Velmocommons::DocLanguages().GetActive();
    if (m_translatedValues == nullptr || language == nullptr)
        return own;
    const TTranslatedValue* value =
        m_translatedValues->FindValue(key, static_cast<std::uint32_t>(language->Code()));
    // The fallback depends on a null result, not on a blank text.
    return value != nullptr ? value->GetValue() : own;
}

std::string TCrtInvoiceRecord::GetDocumentName() const
{
    return Translated(ColumnId<"name">(), Prop<"name">().GetValue());
}

std::string TCrtInvoiceRecord::GetDocumentTitle() const
{
    return Translated(ColumnId<"title">(), Prop<"title">().GetValue());
}

std::string TCrtInvoiceRecord::UnitOf(const TCrtSubrecord* side, std::uint32_t key) const
{
    // Tested before the lookup, so a unit translation is not returned for a side that does not
    // exist.
    if (side == nullptr || side->GetProduct() == nullptr)
        return {};
    return Translated(key, side->GetProduct()->Prop<"unit_type">().GetValue());
}

std::string TCrtInvoiceRecord::GetBeforeUnit() const
{
    return UnitOf(m_before, BeforeUnitKey);
}

std::string TCrtInvoiceRecord::GetAfterUnit() const
{
    return UnitOf(m_after, AfterUnitKey);
}

} // namespace Gxdataspace
