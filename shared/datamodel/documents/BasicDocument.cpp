/*
 * Answers the questions shared by all documents from the common header, which a full document
 * creates and a light one lacks. Party and column access goes through RequireLevel, which raises
 * the error for a light document. The currency questions build on one another: whether amounts are
 * recalculated, whether that is shown, and in which form.
 */
#include "shared/datamodel/documents/BasicDocument.h"

#include "shared/foundation/numbers/VatRateTexts.h"

namespace Gxdataspace {

TBasicDocument::TBasicDocument(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                               bool referential)
    : TTableDataObject(TypeId, owner, linkColumn, referential)
{
    // The header is linked through the document's own basic_document_data column.
    if (!light)
        m_header = new TBasicDocumentData(this, ColumnId<"basic_document_data">());
}

bool TBasicDocument::IsDuplicateOf(const Datacore::TBasicDataObject& other) const
{
    const auto* document = dynamic_cast<const TBasicDocument*>(&other);
    // A different kind of object or a light document on either side is no duplicate; checking
    // first keeps the header access below from raising an error.
    if (document == nullptr || m_header == nullptr || document->m_header == nullptr)
        return false;
    // Makes " FV/1 " and "fv/1" compare equal.
    const auto number = [](const TBasicDocument& d) {
        return Velmocommons::AnsiTrimText(d.Header<"serial_no">().LowerCase());
    };
    return number(*this) == number(*document) && !Header<"duplicate">().GetValue() &&
           !document->Header<"duplicate">().GetValue();
}

TCustomer* TBasicDocument::GetIssuer() const
{
    return RequireLevel(m_header, GetTypeId()).GetIssuer();
}

TCustomer* TBasicDocument::GetRecipient() const
{
    return RequireLevel(m_header, GetTypeId()).GetRecipient();
}

TActualIssuersList* TBasicDocument::GetActualIssuers() const
{
    return RequireLevel(m_header, GetTypeId()).GetActualIssuers();
}

TThirdPartiesList* TBasicDocument::GetThirdParties() const
{
    return RequireLevel(m_header, GetTypeId()).GetThirdParties();
}

TAuthorizedPartiesList* TBasicDocument::GetAuthorizedParties() const
{
    return RequireLevel(m_header, GetTypeId()).GetAuthorizedParties();
}

std::uint32_t TBasicDocument::GetMissingDataFlags() const
{
    return Header<"serial_no">().IsBlank() ? MissingSerialNo : 0;
}

bool TBasicDocument::HasHomeCurrencyAmounts() const
{
    // True if the amounts are in the home currency from the start or are recalculated into it; a
    // recalculation currency counts only while recalculation is switched on.
    return Header<"base_currency">().GetValue() == HomeCurrency ||
           (Header<"recalc_between_currencies">().GetValue() &&
            Header<"recalc_currency">().GetValue() == HomeCurrency);
}

bool TBasicDocument::IsRecalculatedBetweenCurrencies() const
{
    const std::uint32_t base = Header<"base_currency">().GetValue();
    const std::uint32_t recalc = Header<"recalc_currency">().GetValue();
    // Currency id 0 means none chosen. Base 2 with recalculation to 1 counts, while 1 to 1 does
    // not.
    return Header<"recalc_between_currencies">().GetValue() && base != 0 && recalc != 0 &&
           !(base == HomeCurrency && recalc == HomeCurrency);
}

bool TBasicDocument::RendersCurrencyRecalculation() const
{
    return IsRecalculatedBetweenCurrencies() && Header<"render_currency_recalc">().GetValue();
}

bool TBasicDocument::RendersRecalculatedValuesOnly() const
{
    // Visibility 2 replaces the base values and 1 shows both, so this and the next method are
    // never true together.
    return RendersCurrencyRecalculation() && Header<"currency_recalc_visibility">().GetValue() == 2;
}

bool TBasicDocument::RendersBaseAndRecalculatedValues() const
{
    return RendersCurrencyRecalculation() && Header<"currency_recalc_visibility">().GetValue() == 1;
}

} // namespace Gxdataspace
