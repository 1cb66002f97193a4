/*
 * Keeps data about the corrected invoice beside the correction's own and answers how the
 * correction's items are to be counted. The setters write to the level held by m_crtData and do
 * nothing when that level is absent, while the getters then give null or false. The stored kind
 * decides IsRrCorrection and IsMarginCorrection, and the latter feeds GetCorrectionTerms.
 */
#include "shared/datamodel/corrections/CrtDocument.h"

namespace Gxdataspace {

TCrtDocument::TCrtDocument(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                           bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    // Replaces the id set by the base constructor; a concrete class assigns its own after this
    // one, as TCrtInvoice does with 58.
    m_typeId = TypeId;
    if (!light)
        m_crtData = new TCrtDocumentData(this, ColumnId<"crt_document_data">());
}

TCustomer* TCrtDocument::GetCorrectedSeller() const
{
    return m_crtData == nullptr ? nullptr : m_crtData->GetSeller();
}

TCustomer* TCrtDocument::GetCorrectedPurchaser() const
{
    return m_crtData == nullptr ? nullptr : m_crtData->GetPurchaser();
}

void TCrtDocument::SetCorrectedNumber(const std::string& serialNo, Velmocommons::TDateTime dateOfIssue)
{
    if (m_crtData == nullptr)
        return;
    Corrected<"ci_serial_no">().SetValue(serialNo);
    Corrected<"ci_date_of_issue">().SetValue(dateOfIssue);
}

void TCrtDocument::SetCorrectedKsefNo(const std::string& ksefNo)
{
    if (m_crtData != nullptr)
        Corrected<"ci_ksef_no">().SetValue(ksefNo);
}

void TCrtDocument::SetCorrectedKind(std::uint32_t kind)
{
    if (m_crtData != nullptr)
        Corrected<"ci_type">().SetValue(kind);
}

void TCrtDocument::SetCorrectedSale(Velmocommons::TDateTime dateOfSale, Velmocommons::TDateTime dateOfSaleEnd,
                                    bool continuousSale, bool periodicalSale)
{
    if (m_crtData == nullptr)
        return;
    Corrected<"ci_date_of_sale">().SetValue(dateOfSale);
    Corrected<"ci_date_of_sale_end">().SetValue(dateOfSaleEnd);
    Corrected<"ci_continuous_sale">().SetValue(continuousSale);
    Corrected<"ci_periodical_sale">().SetValue(periodicalSale);
}

bool TCrtDocument::IsCorrectedKind(std::uint32_t kind) const
{
    // The null check must stay first, because Corrected dereferences m_crtData.
    return m_crtData != nullptr && Corrected<"ci_type">().GetValue() == kind;
}

bool TCrtDocument::IsRrCorrection() const
{
    return IsCorrectedKind(CorrectedRrInvoice);
}

bool TCrtDocument::IsMarginCorrection() const
{
    return IsCorrectedKind(CorrectedMarginInvoice);
}

// Combines two sources: mode and scope come from the correction's own invoice data, the margin
// flag from the corrected kind. With corrected kind 9 margin is true, with kind 3 it is false.
TCorrectionTerms TCrtDocument::GetCorrectionTerms() const
{
    TCorrectionTerms terms;
    if (GetBasicInvoiceData() == nullptr)
        return terms;
    terms.mode = InvoiceData<"calculation_mode">().GetValue();
    terms.margin = IsMarginCorrection();
    terms.recalculation = CurrencyRecalculationOf(*this);
    // Only the final scope changes the pooling; every other scope leaves the default of
    // TCorrectionTerms.
    if (InvoiceData<"scope">().GetValue() == ScopeFinal)
        terms.pooling = TRatePooling::DeductionsApart;
    return terms;
}

} // namespace Gxdataspace
