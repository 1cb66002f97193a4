/*
 * Answers the document's totals from its gross rows, with net amounts routed through the gross
 * getters and VAT left at zero.
 */
#include "shared/datamodel/receipts/GrossAmountsSaleDocument.h"

namespace Gxdataspace {

using Velmocommons::Currency;

std::uint32_t TGrossAmountsSaleDocument::GetMissingDataFlags() const
{
    std::uint32_t flags = TSaleDocument::GetMissingDataFlags();
    // Adds to the base class's flags and never clears one; a document without rows gets no row
    // flag.
    if (m_grossRows != nullptr && !m_grossRows->AreAllRecordsComplete())
        flags |= MissingRowData;
    return flags;
}

Currency TGrossAmountsSaleDocument::GetNetTotal() const
{
    // Goes through the virtual getter, so a class that overrides the gross total changes the net
    // total with it.
    return GetGrossTotal();
}

Currency TGrossAmountsSaleDocument::GetVatTotal() const
{
    return {};
}

Currency TGrossAmountsSaleDocument::GetGrossTotal() const
{
    return m_grossRows == nullptr ? Currency() : m_grossRows->GetGrossTotal();
}

Currency TGrossAmountsSaleDocument::GetConvertedNetTotal() const
{
    return GetConvertedGrossTotal();
}

Currency TGrossAmountsSaleDocument::GetConvertedVatTotal() const
{
    return {};
}

Currency TGrossAmountsSaleDocument::GetConvertedGrossTotal() const
{
    return m_grossRows == nullptr ? Currency() : m_grossRows->GetConvertedGrossTotal();
}

void TGrossAmountsSaleDocument::ListProductNames(std::vector<std::string>& names, bool unique) const
{
    // Needed for a document without rows, where no list call would empty the caller's vector.
    names.clear();
    if (m_grossRows != nullptr)
        m_grossRows->ListProductNames(names, unique);
}

} // namespace Gxdataspace
