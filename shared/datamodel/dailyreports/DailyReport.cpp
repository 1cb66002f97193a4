/*
 * Answers for a whole daily report by passing each question about totals, rates and product names
 * to its rows list. The constructor makes the data level, which in turn makes the rows, and fixes
 * the document kind. The accessors reach the rows and the report's own properties through that one
 * data level, and FromRecords turns its absence in a light report into an empty value. Missing
 * data is gathered from the base class, the rows and the seller.
 */
#include "shared/datamodel/dailyreports/DailyReport.h"

#include "shared/datamodel/parties/Customer.h"

namespace Gxdataspace {

using Velmocommons::Currency;
using TRecords = TDailyRecordsList;

TDailyReport::TDailyReport(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                           bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    // Must come before GetRecords is called below: the rows are made inside this constructor.
    if (!light)
        m_reportData = new TDailyReportData(this, ColumnId<"daily_report_data">());
    m_typeId = TypeId;
    if (!light) {
        // The kind has to be stored here, because GuardKind falls back on the stored value and not
        // on the constant.
        Header<"document_type">().SetValue(Kind);
        Header<"document_type">().onChanging =
            Datacore::TChangeHandler<std::uint32_t>::Bind<&TDailyReport::GuardKind>(*this);
    }
    // Null in a light report, as there is no data level to ask.
    m_records = GetRecords();
}

// Changes the proposed value in place before it is stored. With 10 stored, a proposed 1 is turned
// back into 10, while 10 itself passes.
void TDailyReport::GuardKind(std::uint32_t& kind)
{
    if (kind != Kind)
        kind = Header<"document_type">().GetValue();
}

TDailyRecordsList* TDailyReport::GetRecords() const
{
    return m_reportData == nullptr ? nullptr : m_reportData->GetRecords();
}

Datacore::TDateProperty* TDailyReport::GetDateOfSaleProperty() const
{
    return m_reportData == nullptr ? nullptr : &m_reportData->Prop<"date_of_sale">();
}

Datacore::TUnsignedIntegerProperty* TDailyReport::GetReportTypeProperty() const
{
    return m_reportData == nullptr ? nullptr : &m_reportData->Prop<"type">();
}

// The very object GetIssuer returns, so a change made through the seller changes the issuer.
TCustomer* TDailyReport::GetSeller() const
{
    return GetIssuer();
}

TCustomer* TDailyReport::GetRecipient() const
{
    return nullptr;
}

Velmocommons::TDateTime TDailyReport::GetPaymentDueDate() const
{
    return 0.0;
}

// Adds its bits to those of the base class. A blank number (1), a blank seller address (2) and an
// incomplete row (0x80) together give 0x83.
std::uint32_t TDailyReport::GetMissingDataFlags() const
{
    std::uint32_t flags = TBasicInvoice::GetMissingDataFlags();
    if (GetRecords() != nullptr && !GetRecords()->AreAllRecordsComplete())
        flags |= MissingRowData;
    // The seller is asked for only when the basic document data exists; without it the seller bit
    // stays clear.
    const TCustomer* seller = GetBasicDocumentData() == nullptr ? nullptr : GetSeller();
    // Name and address share one bit, so the flags do not tell which of them is blank.
    if (seller != nullptr && (seller->Prop<"name">().IsBlank() || seller->Prop<"address">().IsBlank()))
        flags |= MissingSellerData;
    return flags;
}

// This and the totals below add no arithmetic of their own; without rows they give a zero amount.
Currency TDailyReport::GetNetTotal() const
{
    return FromRecords([](const TRecords& r) { return r.GetNetTotal(); });
}

Currency TDailyReport::GetVatTotal() const
{
    return FromRecords([](const TRecords& r) { return r.GetVatTotal(); });
}

Currency TDailyReport::GetGrossTotal() const
{
    return FromRecords([](const TRecords& r) { return r.GetGrossTotal(); });
}

Currency TDailyReport::GetConvertedNetTotal() const
{
    return FromRecords([](const TRecords& r) { return r.GetConvertedNetTotal(); });
}

Currency TDailyReport::GetConvertedVatTotal() const
{
    return FromRecords([](const TRecords& r) { return r.GetConvertedVatTotal(); });
}

Currency TDailyReport::GetConvertedGrossTotal() const
{
    return FromRecords([](const TRecords& r) { return r.GetConvertedGrossTotal(); });
}

int TDailyReport::GetVatRateCount() const
{
    return FromRecords([](const TRecords& r) { return r.GetVatRateCount(); });
}

// Without rows any index gives 0.0, which is a default and not a rate of the report;
// GetVatRateCount tells how many rates there are.
double TDailyReport::GetVatRate(int index) const
{
    return FromRecords([index](const TRecords& r) { return r.GetVatRate(index); });
}

void TDailyReport::ListProductNames(std::vector<std::string>& names, bool unique) const
{
    // Cleared first, so that a light report also returns an empty list and not the caller's old
    // names.
    names.clear();
    if (GetRecords() != nullptr)
        GetRecords()->ListProductNames(names, unique);
}

Currency TDailyReport::GetNetTotalForRate(double rate) const
{
    return FromRecords([rate](const TRecords& r) { return r.GetNetTotalForRate(rate); });
}

Currency TDailyReport::GetVatTotalForRate(double rate) const
{
    return FromRecords([rate](const TRecords& r) { return r.GetVatTotalForRate(rate); });
}

Currency TDailyReport::GetGrossTotalForRate(double rate) const
{
    return FromRecords([rate](const TRecords& r) { return r.GetGrossTotalForRate(rate); });
}

Currency TDailyReport::GetConvertedNetTotalForRate(double rate) const
{
    return FromRecords([rate](const TRecords& r) { return r.GetConvertedNetTotalForRate(rate); });
}

Currency TDailyReport::GetConvertedVatTotalForRate(double rate) const
{
    return FromRecords([rate](const TRecords& r) { return r.GetConvertedVatTotalForRate(rate); });
}

Currency TDailyReport::GetConvertedGrossTotalForRate(double rate) const
{
    return FromRecords([rate](const TRecords& r) { return r.GetConvertedGrossTotalForRate(rate); });
}

} // namespace Gxdataspace
