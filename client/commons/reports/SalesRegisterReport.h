#pragma once

#include "client/render/scripts/TableScriptParams.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

#include <string>
#include <vector>

namespace Datacore {
class TSelectRecord;
class TSelectResult;
} // namespace Datacore

// The VAT sales register as a report, free of Qt: its caption, the running item numbers in front
// of the rows, the row of sums of the rate amounts and the summary by VAT rate below the table.
// Spreadsheets get none of the additions. Texts are taken as given (the shells' section of the
// window); money as the regional two-decimal text. Any thread.
namespace Clientcommons {

// "<caption> <month name> <year>" for a period within one month, else "<caption> <quarter name>
// <year>", the names from the shell's NUMBERS lists Months and Quarters, the year of the end.
std::string SalesRegisterCaption(const std::string& caption, Velmocommons::TDateTime start,
                                 Velmocommons::TDateTime end);

struct TRegisterRateItem
{
    double Rate = 0;
    Velmocommons::Currency Net{};
    Velmocommons::Currency Tax{};
    Velmocommons::Currency Gross{};
};

// The rows' amounts by rate (equal rates exactly equal), highest rate first; special rates, being
// negative, come last.
std::vector<TRegisterRateItem> RegisterRateSummary(const std::vector<const Datacore::TSelectRecord*>& rows);

struct TRegisterSummaryTexts
{
    std::string SummaryHeader;
    std::string Rate;
    std::string Net;
    std::string Tax;
    std::string Gross;
    std::string Total;
};

// The summary's lines for an XHTML page (tsHTML) or renderer markup (tsDocRender, tsPDF), with a
// Total row; none for a spreadsheet.
std::vector<std::string> RateSummaryLines(const std::vector<TRegisterRateItem>& items,
                                          Docoutput::TTableScriptType form, const TRegisterSummaryTexts& texts);

// The document becomes one text with the lines inserted before its first "</body>"; without one it
// stays as it was.
void InsertBeforeBody(std::vector<std::string>& document, const std::vector<std::string>& lines);

// The item numbers of one report: the heading starts them at 1.
class TRegisterItemNumbers
{
public:
    static bool Numbered(Docoutput::TTableScriptType form) { return form != Docoutput::tsXLS; }

    void AppendHeading(std::vector<std::string>& fields, Docoutput::TTableScriptType form,
                       const std::string& itemNoTitle);
    void AppendNumber(std::vector<std::string>& fields, Docoutput::TTableScriptType form);

private:
    int FNext = 1;
};

// The row of sums under the table: an empty item-number cell, then the sums of net, VAT and gross
// of the rows under their columns, empty cells elsewhere. False and nothing for a spreadsheet.
bool AppendRegisterSumsRow(std::vector<std::string>& fields, Docoutput::TTableScriptType form,
                           const Datacore::TSelectResult& result, const std::vector<int>& columns,
                           const std::vector<const Datacore::TSelectRecord*>& rows);

// The item-number column in front of the others: narrow and centred.
void AddItemNumberColumn(Docoutput::TTableScriptParams& params);

} // namespace Clientcommons
