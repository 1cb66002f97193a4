/*
 * Builds what the sales register adds to a plain list report: the caption, item numbers, the row
 * of sums and the summary by rate. Amounts are read from the records as Currency, added up in that
 * type and turned into text only at the end. For the summary, RegisterRateSummary groups the rows,
 * RateSummaryLines makes markup of the groups and InsertBeforeBody puts it into the finished
 * document. The item-number cell leads the heading, the rows and the sums alike, so the column
 * added to the table parameters has to go with them.
 */
#include "client/commons/reports/SalesRegisterReport.h"

#include "shared/printouts/markup/StrForRender.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/salesregister/SalesRegisterRecord.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <algorithm>
#include <array>

namespace Clientcommons {

namespace {

using Velmocommons::Currency;
using Record = Gxdataspace::TSalesRegisterRecord;

constexpr std::uint32_t RateColumn = Record::ColumnId<"tax_rate">();
// The order net, tax, gross matters: RegisterRateSummary picks the columns by position.
constexpr std::array<std::uint32_t, 3> AmountColumns{
    Record::ColumnId<"net_value">(), Record::ColumnId<"tax_amount">(), Record::ColumnId<"gross_value">()};

const Datacore::TSelectField* FieldOf(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    return record.GetField(record.GetOwner()->IndexOfColumn(column));
}

// A missing field counts as zero, so it leaves a sum unchanged.
Currency Amount(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    const Datacore::TSelectField* field = FieldOf(record, column);
    return field == nullptr ? Currency{} : Currency::FromDouble(field->AsFloat());
}

// Ready for markup: the text has been through StrForRender, so SummaryRow can join it as it is.
std::string Money(Currency amount)
{
    return Docoutput::StrForRender(Velmocommons::CurrencyToLocalText(amount, 2, true));
}

std::string RateText(double rate)
{
    return Docoutput::StrForRender(Velmocommons::VatRateToText(rate, false, true));
}

// One summary row of four cells in the form's markup.
std::string SummaryRow(Docoutput::TTableScriptType form, bool bold, const std::array<std::string, 4>& cells)
{
    if (form == Docoutput::tsHTML) {
        std::string row = bold ? "<tr style=\"font-weight:bold\">" : "<tr>";
        row += "<td style=\"text-align:center\">" + cells[0];
        for (std::size_t i = 1; i < cells.size(); ++i) {
            // Each further cell first closes the one before it; the last is closed together with
            // the row. Alignment is written on each cell here, while the renderer's markup takes
            // it from the table's col elements.
            row += "</td><td style=\"text-align:right\">" + cells[i];
        }
        return row + "</td></tr>";
    }
    std::string row = bold ? "<trow fontbold=\"on\">" : "<trow>";
    for (const std::string& cell : cells) {
        row += "<tcell>" + cell + "</tcell>";
    }
    return row + "</trow>";
}

} // namespace

std::string SalesRegisterCaption(const std::string& caption, Velmocommons::TDateTime start,
                                 Velmocommons::TDateTime end)
{
    const Velmocommons::TDateParts first = Velmocommons::DecodeDate(start);
    const Velmocommons::TDateParts last = Velmocommons::DecodeDate(end);
    const bool oneMonth = first.year == last.year && first.month == last.month;
    // Months are numbered from 0 in the list, so January asks for item 0. A quarter's first month
    // 1, 4, 7 or 10 divided by 3 gives 0, 1, 2 or 3; the division relies on the period starting
    // with a quarter.
    const std::string name = oneMonth ? Velmocommons::GTL_GetListItem2("NUMBERS", "Months", first.month - 1)
                                      : Velmocommons::GTL_GetListItem2("NUMBERS", "Quarters", first.month / 3);
    return caption + " " + name + " " + std::to_string(last.year);
}

std::vector<TRegisterRateItem> RegisterRateSummary(const std::vector<const Datacore::TSelectRecord*>& rows)
{
    std::vector<TRegisterRateItem> items;
    for (const Datacore::TSelectRecord* row : rows) {
        const Datacore::TSelectField* rate = FieldOf(*row, RateColumn);
        // A row without a rate joins the group of rate 0.
        const double value = rate == nullptr ? 0 : rate->AsFloat();
        auto item = std::find_if(items.begin(), items.end(), [&](const TRegisterRateItem& i) { return i.Rate == value; });
        if (item == items.end()) {
            // The insertion may move the vector's storage, so the iterator is taken anew from its
            // result.
            item = items.insert(items.end(), TRegisterRateItem{.Rate = value});
        }
        item->Net += Amount(*row, AmountColumns[0]);
        item->Tax += Amount(*row, AmountColumns[1]);
        item->Gross += Amount(*row, AmountColumns[2]);
    }
    // Sorted only after grouping: rows with rates 8, 23, 8 make the groups 8 and 23, then come out
    // as 23 and 8, the latter with the amounts of two rows.
    std::stable_sort(items.begin(), items.end(),
                     [](const TRegisterRateItem& a, const TRegisterRateItem& b) { return a.Rate > b.Rate; });
    return items;
}

std::vector<std::string> RateSummaryLines(const std::vector<TRegisterRateItem>& items,
                                          Docoutput::TTableScriptType form, const TRegisterSummaryTexts& texts)
{
    if (form == Docoutput::tsXLS) {
        return {};
    }
    const auto text = [](const std::string& t) { return Docoutput::StrForRender(t); };
    std::vector<std::string> lines;
    if (form == Docoutput::tsHTML) {
        lines.push_back("<p><strong>" + text(texts.SummaryHeader) +
                        "</strong></p><table width=\"50%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\">");
    } else {
        // The four col elements match the four cells SummaryRow writes; a change to one needs the
        // other.
        lines.push_back(
            "<p fontbold=\"on\" margin-top=\"4ln\">" + text(texts.SummaryHeader) +
            "</p><table width=\"50%\" border-top=\"0.1mm\" border-left=\"0.1mm\" cellborder-bottom=\"0.1mm\" "
            "cellborder-right=\"0.1mm\" breakable=\"off\"><columns><col width=\"25%\" textalign=\"center\" />"
            "<col width=\"25%\" textalign=\"right\" /><col width=\"25%\" textalign=\"right\" />"
            "<col width=\"25%\" textalign=\"right\" /></columns>");
    }
    lines.push_back(SummaryRow(form, true, {text(texts.Rate), text(texts.Net), text(texts.Tax), text(texts.Gross)}));
    // Added up from the items' amounts, not from their rounded texts. Without items the table
    // still has its heading and a Total row of zeros.
    TRegisterRateItem total;
    for (const TRegisterRateItem& item : items) {
        lines.push_back(SummaryRow(form, false, {RateText(item.Rate), Money(item.Net), Money(item.Tax), Money(item.Gross)}));
        total.Net += item.Net;
        total.Tax += item.Tax;
        total.Gross += item.Gross;
    }
    lines.push_back(SummaryRow(form, true, {text(texts.Total), Money(total.Net), Money(total.Tax), Money(total.Gross)}));
    lines.push_back("</table>");
    return lines;
}

void InsertBeforeBody(std::vector<std::string>& document, const std::vector<std::string>& lines)
{
    // Joined into a copy first, so that one offset covers the whole text and an early return
    // leaves the document untouched.
    std::string whole;
    for (std::size_t i = 0; i < document.size(); ++i) {
        whole += (i == 0 ? "" : "\n") + document[i];
    }
    const std::size_t body = whole.find("</body>");
    if (body == std::string::npos) {
        return;
    }
    std::string inserted;
    for (const std::string& line : lines) {
        inserted += line + "\n";
    }
    // The lines "<body>a" and "</body>" with "x" to insert become the single text
    // "<body>a\nx\n</body>", where \n is a line break. With no lines to insert the document is
    // still joined into one.
    whole.insert(body, inserted);
    document.assign(1, std::move(whole));
}

void TRegisterItemNumbers::AppendHeading(std::vector<std::string>& fields, Docoutput::TTableScriptType form,
                                         const std::string& itemNoTitle)
{
    if (Numbered(form)) {
        // Restarting here lets one object number several reports, provided each writes its heading
        // before its rows.
        FNext = 1;
        fields.push_back(itemNoTitle);
    }
}

void TRegisterItemNumbers::AppendNumber(std::vector<std::string>& fields, Docoutput::TTableScriptType form)
{
    if (Numbered(form)) {
        fields.push_back(std::to_string(FNext++));
    }
}

bool AppendRegisterSumsRow(std::vector<std::string>& fields, Docoutput::TTableScriptType form,
                           const Datacore::TSelectResult& result, const std::vector<int>& columns,
                           const std::vector<const Datacore::TSelectRecord*>& rows)
{
    if (!TRegisterItemNumbers::Numbered(form)) {
        return false;
    }
    // Stands under the item numbers; with one cell for each column after it, the row has
    // columns.size() + 1 cells.
    fields.emplace_back();
    for (const int index : columns) {
        const std::uint32_t id = result.GetColumnSymbol(index);
        if (std::find(AmountColumns.begin(), AmountColumns.end(), id) == AmountColumns.end()) {
            fields.emplace_back();
            continue;
        }
        // Starts at zero, so a report without rows shows zero sums rather than empty cells.
        Currency sum;
        for (const Datacore::TSelectRecord* row : rows) {
            sum += Amount(*row, id);
        }
        fields.push_back(Velmocommons::CurrencyToLocalText(sum, 2, true));
    }
    return true;
}

// Takes no form and checks none: the caller must leave it out where Numbered is false, since no
// number cells are written there.
void AddItemNumberColumn(Docoutput::TTableScriptParams& params)
{
    params.ColWidths.insert(params.ColWidths.begin(), 0.035);
    params.ColAligns.insert(params.ColAligns.begin(), Docoutput::TableAlignCenter);
    // An empty type list stays empty; one entry alone would not match the number of columns.
    if (!params.ColTypes.empty()) {
        params.ColTypes.insert(params.ColTypes.begin(), 6);
    }
    ++params.ColCount;
}

} // namespace Clientcommons
