#pragma once

// The bodies of the business SQL functions (BusinessSqlFunctions.h says what each gives), grouped
// by concern: captions, texts, money, dates.

#include "server/business/captions/CodeCaptions.h"
#include "server/business/sqlfunctions/SqlCall.h"

#include <array>

namespace Gxserver {

// The connection's request language, the user data of the functions that show captions in it.
struct TSqlRequestLanguage
{
    Velmocommons::TShellIndex shell = 0;
};

// Captions: (code, shell) through a caption table.
template <const TCaptionTable& Table> void CodeCaptionSql(const TSqlCall& call)
{
    const auto shell = call.Shell(1);
    call.ResultText(shell ? CodeCaption(Table, call.Int64(0), *shell) : std::string());
}
void UserDepartmentsAlias(const TSqlCall& call);
void RrFundAlias(const TSqlCall& call);
void PaymentModeDesc(const TSqlCall& call);
void FiscalPaymentModeDesc(const TSqlCall& call);
void RemittancePaymentModeDesc(const TSqlCall& call);
void RemittancePurposeDesc(const TSqlCall& call);
void DocumentTypeAliasSql(const TSqlCall& call);
void JpkInvoiceTypeAliasSql(const TSqlCall& call);

// Texts.
void TaxRateToCsvValue(const TSqlCall& call);
void PriceToCsvValue(const TSqlCall& call);
void CompareNips(const TSqlCall& call);
void ComparePesels(const TSqlCall& call);
void CustomerString(const TSqlCall& call);
void ProceduresAlias(const TSqlCall& call);
void ProceduresAliasEx(const TSqlCall& call);
void ProductGroupsAlias(const TSqlCall& call);
void JpkInvoiceTypeSql(const TSqlCall& call);
void Approx(const TSqlCall& call);
void QtyValueToString(const TSqlCall& call);
void FilterVatNumber(const TSqlCall& call);
void FilterPesel(const TSqlCall& call);

// Money.
void NetTaxAmount(const TSqlCall& call);
void GrossTaxAmount(const TSqlCall& call);
void CalculateInterest(const TSqlCall& call);
void NetValue(const TSqlCall& call);
void GrossValue(const TSqlCall& call);
void TaxAmount(const TSqlCall& call);

// Aggregates.
struct TBusinessSqlAggregate
{
    const char* name;
    int arguments;
    void (*step)(sqlite3_context*, int, sqlite3_value**) noexcept;
    void (*final)(sqlite3_context*) noexcept;
};
// Of an item's amount and tax rate: the tax of the amounts summed by rate.
extern const std::array<TBusinessSqlAggregate, 2> TaxByRateAggregates;
// Of a text: the distinct values, one a line.
extern const TBusinessSqlAggregate DistinctLinesAggregate;

// Dates.
void Delay(const TSqlCall& call);
void AbsPaymentDate(const TSqlCall& call);
void LastDayOfMonth(const TSqlCall& call);

} // namespace Gxserver
