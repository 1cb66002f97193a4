#pragma once

// What the JPK document selection windows decide without Qt: the columns of the query's result they
// read and hide, the width shares of the shown columns (normalised to the whole width, the last
// column taking what rounding leaves), the sale date text of a row, whether the amount columns are
// those of the corrections, and the query's ten parameters. Any thread; no failures.

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Clientjpk {

enum class TJpkSelectionKind { Fa, V7 };

namespace JpkColumn {
extern const std::uint32_t DocumentId;
extern const std::uint32_t DocumentType;
extern const std::uint32_t Number;
extern const std::uint32_t SaleDate;
extern const std::uint32_t VatDate;
extern const std::uint32_t FiscalReceipt;
} // namespace JpkColumn

// The hidden columns for the date type (1 issue, 2 sale, 3 VAT): ids, currencies and the date
// column that does not apply.
std::vector<std::uint32_t> JpkHiddenColumns(int dateType);
// The shares of the shown columns, in order, adding up to 1.
std::vector<double> JpkColumnShares(TJpkSelectionKind kind);
// "-" for a row without a sale date (corrections, VAT RR invoices).
bool JpkSaleDateShownAsDash(std::uint32_t column, Velmocommons::TDateTime value);
// The corrections form the query's first part, so the amount columns are theirs.
bool JpkAmountsAreCorrections(TJpkSelectionKind kind, std::uint32_t documentKinds);

struct TJpkSelectionRequest
{
    Velmocommons::TDateTime BeginDate = 0;
    Velmocommons::TDateTime EndDate = 0;
    std::uint32_t DocumentKinds = 0;
    int DateType = 1;
    // JPK_FA only.
    bool PlnOnly = true;
    std::uint32_t CurrencyId = 1;
    int JpkFormat = 0;
};

// The query's parameters in their order: dates as yyyy-mm-dd, a kind "1" or "0", numbers plain.
std::vector<std::string> JpkSelectionParameters(TJpkSelectionKind kind, const TJpkSelectionRequest& request);

} // namespace Clientjpk
