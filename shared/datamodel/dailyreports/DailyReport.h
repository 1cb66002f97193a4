#pragma once

// A daily report (tb_dailyreports, document kind 10): one day's sales summed up as VAT rows under
// the report's calculation mode (3 unless changed). It has a seller (the issuer) but no recipient
// and no due date. Its date of sale, print layout and rows live on its own data level
// (TDailyReportData on 602). Its kind never changes: any other kind written into document_type
// leaves 10. A light report has no data levels, no rows and no kind guard, and answers 0.
// Amounts are exact decimal. Not thread-safe, like every data object.

#include "shared/datamodel/dailyreports/DailyReportData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Gxdataspace {

inline constexpr TColumn DailyReportColumns[] = {
    {602, "daily_report_data", TColumnKind::UnsignedInteger},
};

class TDailyReport : public TTableDataObject<DailyReportColumns, TBasicInvoice>
{
public:
    static constexpr std::uint16_t TypeId = 38;
    static constexpr std::uint32_t Kind = Protocol::Code(Protocol::TDocumentKind::DailyReport);
    // Bits of GetMissingDataFlags beside the blank number.
    static constexpr std::uint32_t MissingSellerData = 2;
    static constexpr std::uint32_t MissingRowData = 0x80;

    explicit TDailyReport(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                          bool light = false, bool referential = false);

    // Always null: a daily report has no recipient.
    TCustomer* GetRecipient() const override;
    std::uint32_t GetMissingDataFlags() const override;
    Velmocommons::Currency GetNetTotal() const override;
    Velmocommons::Currency GetVatTotal() const override;
    Velmocommons::Currency GetGrossTotal() const override;
    Velmocommons::Currency GetConvertedNetTotal() const override;
    Velmocommons::Currency GetConvertedVatTotal() const override;
    Velmocommons::Currency GetConvertedGrossTotal() const override;
    int GetVatRateCount() const override;
    double GetVatRate(int index) const override;
    // The empty date (0): a daily report falls due never.
    Velmocommons::TDateTime GetPaymentDueDate() const override;
    void ListProductNames(std::vector<std::string>& names, bool unique) const override;
    Velmocommons::Currency GetNetTotalForRate(double rate) const override;
    Velmocommons::Currency GetVatTotalForRate(double rate) const override;
    Velmocommons::Currency GetGrossTotalForRate(double rate) const override;
    Velmocommons::Currency GetConvertedNetTotalForRate(double rate) const override;
    Velmocommons::Currency GetConvertedVatTotalForRate(double rate) const override;
    Velmocommons::Currency GetConvertedGrossTotalForRate(double rate) const override;

    // Null in a light report.
    virtual Datacore::TDateProperty* GetDateOfSaleProperty() const;
    virtual Datacore::TUnsignedIntegerProperty* GetReportTypeProperty() const;
    virtual TDailyRecordsList* GetRecords() const;
    // The issuer.
    virtual TCustomer* GetSeller() const;

private:
    // The change handler of document_type.
    void GuardKind(std::uint32_t& kind);
    // The rows' answer, or the empty value in a light report.
    template <typename Answer> auto FromRecords(Answer answer) const -> decltype(answer(*GetRecords()))
    {
        return GetRecords() == nullptr ? decltype(answer(*GetRecords()))() : answer(*GetRecords());
    }

    // Owned by the data object core as a sub-object.
    TDailyReportData* m_reportData = nullptr;
};

} // namespace Gxdataspace
