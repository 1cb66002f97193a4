/*
 * Holds the column ids, widths and parameters that tie a selection window to its query. The
 * document kinds travel as one bit mask, tested kind by kind, and the same mask decides both the
 * query's flags and whether the amounts shown are those of corrections. The two window kinds share
 * the first six parameters and differ in the last four, so the order in which parameters are
 * appended is part of the contract with the query.
 */
#include "client/jpk/rules/JpkSelectionColumns.h"

#include "client/jpk/rules/JpkFileNames.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/schema/CoreSchemaTables.h"

#include <numeric>

namespace Clientjpk {

using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TBasicInvoiceData;
using Protocol::TDocumentKind;

namespace JpkColumn {
const std::uint32_t DocumentId = Kvschema::ColumnId(Kvschema::Core::Objects, "objid");
const std::uint32_t DocumentType = Kvschema::ColumnId(Kvschema::Core::Objects, "objtype");
const std::uint32_t Number = Fieldnames::ColumnId<TBasicDocumentData, "serial_no">();
const std::uint32_t SaleDate = Fieldnames::ColumnId<Gxdataspace::TSaleDocumentData, "date_of_sale">();
const std::uint32_t VatDate = Fieldnames::ColumnId<TBasicInvoiceData, "vat_date">();
const std::uint32_t FiscalReceipt = Fieldnames::ListColumnId<"BASICINVOICE_FISCAL_RECEIPT">();
} // namespace JpkColumn

namespace {

// A kind's code is its bit position. The shift binds tighter than '&', so the mask is moved down
// first and its lowest bit tested; the code must stay below 32.
bool Has(std::uint32_t kinds, TDocumentKind kind) { return (kinds >> Protocol::Code(kind) & 1u) != 0; }

std::string Flag(bool value) { return value ? "1" : "0"; }

} // namespace

// A date type outside 1 to 3 hides neither date column; types 1 and 2 both leave the sale date
// shown.
std::vector<std::uint32_t> JpkHiddenColumns(int dateType)
{
    std::vector<std::uint32_t> hidden = {JpkColumn::DocumentId, JpkColumn::DocumentType,
                                         Fieldnames::ColumnId<TBasicDocumentData, "base_currency">(),
                                         Fieldnames::ColumnId<TBasicDocumentData, "recalc_currency">(),
                                         Fieldnames::ColumnId<TBasicDocumentData, "recalc_between_currencies">()};
    if (dateType == 1 || dateType == 2)
        hidden.push_back(JpkColumn::VatDate);
    else if (dateType == 3)
        hidden.push_back(JpkColumn::SaleDate);
    return hidden;
}

std::vector<double> JpkColumnShares(TJpkSelectionKind kind)
{
    // Raw weights, one per shown column: eleven for Fa, fifteen otherwise. They need not add up to
    // 1: the Fa ones make 1.06, the others 1.44, so a V7 weight of 0.18 ends as 0.125.
    std::vector<double> shares =
        kind == TJpkSelectionKind::Fa
            ? std::vector<double>{0.1, 0.1, 0.1, 0.08, 0.08, 0.18, 0.1, 0.08, 0.08, 0.08, 0.08}
            : std::vector<double>{0.1, 0.1, 0.1, 0.08, 0.08, 0.1, 0.18, 0.1, 0.1, 0.1, 0.08, 0.08, 0.08, 0.08, 0.08};
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    for (double& share : shares)
        share /= total;
    return shares;
}

bool JpkSaleDateShownAsDash(std::uint32_t column, Velmocommons::TDateTime value)
{
    // Exactly zero stands for no date; a zero in another column is not turned into a dash.
    return column == JpkColumn::SaleDate && value == 0.0;
}

bool JpkAmountsAreCorrections(TJpkSelectionKind kind, std::uint32_t documentKinds)
{
    bool invoices = Has(documentKinds, TDocumentKind::Vat) || Has(documentKinds, TDocumentKind::VatMp) ||
                    Has(documentKinds, TDocumentKind::Margin);
    // Internal documents count as invoices in V7 alone: corrections plus internal documents give
    // true for Fa but false for V7.
    if (kind == TJpkSelectionKind::V7)
        invoices = invoices || Has(documentKinds, TDocumentKind::Internal);
    return !invoices && Has(documentKinds, TDocumentKind::CorrectingInvoice);
}

std::vector<std::string> JpkSelectionParameters(TJpkSelectionKind kind, const TJpkSelectionRequest& request)
{
    const std::uint32_t kinds = request.DocumentKinds;
    std::vector<std::string> parameters = {
        JpkDayText(request.BeginDate),
        JpkDayText(request.EndDate),
        Flag(Has(kinds, TDocumentKind::Vat)),
        Flag(Has(kinds, TDocumentKind::VatMp)),
        Flag(Has(kinds, TDocumentKind::CorrectingInvoice)),
        Flag(Has(kinds, TDocumentKind::Margin)),
    };
    if (kind == TJpkSelectionKind::Fa) {
        // The date type comes seventh here but tenth in the other branch, so the two tails cannot
        // be merged without changing what the query receives.
        parameters.push_back(std::to_string(request.DateType));
        parameters.push_back(Flag(request.PlnOnly));
        parameters.push_back(std::to_string(request.CurrencyId));
        parameters.push_back(std::to_string(request.JpkFormat));
    } else {
        parameters.push_back(Flag(Has(kinds, TDocumentKind::DailyReport)));
        parameters.push_back(Flag(Has(kinds, TDocumentKind::Internal)));
        parameters.push_back(Flag(Has(kinds, TDocumentKind::VatRr)));
        parameters.push_back(std::to_string(request.DateType));
    }
    return parameters;
}

} // namespace Clientjpk
