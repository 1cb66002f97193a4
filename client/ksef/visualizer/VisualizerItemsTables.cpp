// The two tables of items: the invoice rows and the order rows. Both show a column only when some
// row fills it, and a row before the correction beside its current row as a framed pair.
#include "client/ksef/visualizer/Ksef2InvoiceVisualizer.h"
#include "client/ksef/visualizer/RowGroups.h"

#include "shared/printouts/markup/StrForRender.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Ksefvisualizer {

using namespace KsefFa_v3_0;
using Docoutput::AppendForRender;
using Docoutput::StrForRender;

namespace {

// The elements of one row that the table reads, under the names of the invoice row, each null
// when the row lacks it (an order row has no date, gross price, discount, gross value or exchange
// rate): the row is read once however often the table asks. The name is shown whether present
// or not.
struct TItemFields
{
    const Xsd::TXsdElement *UuId, *Date, *Name, *Index, *Gtin, *Pkwiu, *Cn, *Pkob, *Attachment15, *Gtu, *Procedure;
    const Xsd::TXsdElement *Unit, *Quantity, *NetPrice, *GrossPrice, *Discount, *NetValue, *VatValue, *GrossValue;
    const Xsd::TXsdElement *Rate, *OssRate, *Excise, *ExchangeRate;
    bool NamePresent = false;
};

TItemFields Resolved(TItemFields fields)
{
    fields.NamePresent = !fields.Name->Omitted;
    for (const Xsd::TXsdElement** field :
         {&fields.UuId, &fields.Date, &fields.Index, &fields.Gtin, &fields.Pkwiu, &fields.Cn, &fields.Pkob,
          &fields.Attachment15, &fields.Gtu, &fields.Procedure, &fields.Unit, &fields.Quantity, &fields.NetPrice,
          &fields.GrossPrice, &fields.Discount, &fields.NetValue, &fields.VatValue, &fields.GrossValue, &fields.Rate,
          &fields.OssRate, &fields.Excise, &fields.ExchangeRate})
        if (*field != nullptr && (*field)->Omitted)
            *field = nullptr;
    return fields;
}

TItemFields FieldsOf(const TKsefFa_FakturaFaWiersz& row)
{
    return Resolved({&row.UU_ID, &row.P_6A,    &row.P_7,     &row.Indeks,      &row.GTIN,   &row.PKWiU,
                    &row.CN,    &row.PKOB,    &row.P_12_Zal_15, &row.GTU,     &row.Procedura, &row.P_8A,
                    &row.P_8B,  &row.P_9A,    &row.P_9B,    &row.P_10,        &row.P_11,   &row.P_11Vat,
                    &row.P_11A, &row.P_12,    &row.P_12_XII, &row.KwotaAkcyzy, &row.KursWaluty});
}

TItemFields FieldsOf(const TKsefFa_FakturaFaZamowienieWiersz& row)
{
    return Resolved({&row.UU_IDZ, nullptr,       &row.P_7Z,   &row.IndeksZ,      &row.GTINZ,   &row.PKWiUZ,
                    &row.CNZ,    &row.PKOBZ,    &row.P_12Z_Zal_15, &row.GTUZ,   &row.ProceduraZ, &row.P_8AZ,
                    &row.P_8BZ,  &row.P_9AZ,    nullptr,     nullptr,           &row.P_11NettoZ, &row.P_11VatZ,
                    nullptr,     &row.P_12Z,    &row.P_12Z_XII, &row.KwotaAkcyzyZ, nullptr});
}

bool Filled(const Xsd::TXsdElement* field)
{
    return field != nullptr;
}

// Appends the element's text, escaped; nothing for an absent element.
void AppendField(std::string& out, const Xsd::TXsdElement* field)
{
    if (Filled(field))
        AppendForRender(out, field->Value->GetText());
}

// One entry of a list line of the product cell, shown when the element is there.
struct TListEntry
{
    std::string_view Label;
    const Xsd::TXsdElement* Element;
    bool ShowsValue;
};

// Appends one escaped list line of the product cell: the entries joined by " | ", after a "<br/>"
// when any entry is shown. Escaping each piece gives what escaping the joined text gives.
template <std::size_t N> void AppendListLine(std::string& out, const std::array<TListEntry, N>& entries)
{
    bool first = true;
    for (const TListEntry& entry : entries) {
        if (!Filled(entry.Element))
            continue;
        out.append(first ? "<br/>" : " | ");
        first = false;
        AppendForRender(out, entry.Label);
        if (entry.ShowsValue)
            AppendField(out, entry.Element);
    }
}

void ProductCell(std::string& out, const TItemFields& f, bool)
{
    AppendForRender(out, f.Name->Value->GetText());
    AppendListLine(out, std::array<TListEntry, 5>{{{"Indeks: ", f.Index, true},
                                                   {"GTIN: ", f.Gtin, true},
                                                   {"PKWiU: ", f.Pkwiu, true},
                                                   {"CN: ", f.Cn, true},
                                                   {"PKOB: ", f.Pkob, true}}});
    AppendListLine(out, std::array<TListEntry, 3>{
                            {{"Załącznik 15", f.Attachment15, false}, {"", f.Gtu, true}, {"", f.Procedure, true}}});
}

void QuantityCell(std::string& out, const TItemFields& f, bool)
{
    AppendField(out, f.Quantity);
    if (Filled(f.Quantity) && Filled(f.Unit))
        out += " x ";
    AppendField(out, f.Unit);
}

void RateCell(std::string& out, const TItemFields& f, bool margin)
{
    if (margin) {
        AppendForRender(out, "marża");
    } else if (Filled(f.Rate)) {
        AppendForRender(out, f.Rate->Value->EnumLabelOf(f.Rate->Value->GetValue()));
    } else if (Filled(f.OssRate)) {
        AppendField(out, f.OssRate);
        out += " OSS";
    }
}

struct TColumn
{
    std::string_view Title;
    std::string_view CellClass;
    // Whether the row fills the column; the ordinal column is always shown.
    bool (*Fills)(const TItemFields&, bool margin);
    // Appends the cell's content, escaped.
    void (*Content)(std::string& out, const TItemFields&, bool margin);
};

template <const Xsd::TXsdElement* TItemFields::*Field> bool Fills(const TItemFields& f, bool)
{
    return Filled(f.*Field);
}

template <const Xsd::TXsdElement* TItemFields::*Field> void Text(std::string& out, const TItemFields& f, bool)
{
    AppendField(out, f.*Field);
}

const std::array<TColumn, 14> Columns = {{
    {"Lp.", "cell-no", nullptr, nullptr},
    {"UUID", "cell-uuid", Fills<&TItemFields::UuId>, Text<&TItemFields::UuId>},
    {"Data wystawienia", "cell-date", Fills<&TItemFields::Date>, Text<&TItemFields::Date>},
    {"Towar lub usługa", "cell-product",
     [](const TItemFields& f, bool) {
         for (const Xsd::TXsdElement* e : {f.Index, f.Gtin, f.Pkwiu, f.Cn, f.Pkob, f.Attachment15, f.Gtu, f.Procedure})
             if (Filled(e))
                 return true;
         return f.NamePresent;
     },
     ProductCell},
    {"Ilość / miara", "cell-qty", [](const TItemFields& f, bool) { return Filled(f.Unit) || Filled(f.Quantity); },
     QuantityCell},
    {"Cena netto", "cell-amount", Fills<&TItemFields::NetPrice>, Text<&TItemFields::NetPrice>},
    {"Cena brutto", "cell-amount", Fills<&TItemFields::GrossPrice>, Text<&TItemFields::GrossPrice>},
    {"Rabat", "cell-amount", Fills<&TItemFields::Discount>, Text<&TItemFields::Discount>},
    {"Wartość netto", "cell-amount", Fills<&TItemFields::NetValue>, Text<&TItemFields::NetValue>},
    {"Kwota VAT", "cell-amount", Fills<&TItemFields::VatValue>, Text<&TItemFields::VatValue>},
    {"Wartość brutto", "cell-amount", Fills<&TItemFields::GrossValue>, Text<&TItemFields::GrossValue>},
    {"% VAT", "cell-rate",
     [](const TItemFields& f, bool margin) { return margin || Filled(f.Rate) || Filled(f.OssRate); }, RateCell},
    {"Akcyza", "cell-amount", Fills<&TItemFields::Excise>, Text<&TItemFields::Excise>},
    {"Kurs wymiany", "cell-amount", Fills<&TItemFields::ExchangeRate>, Text<&TItemFields::ExchangeRate>},
}};

using TColumnSet = std::array<bool, Columns.size()>;

// The invoice's margin procedure marks every row's rate.
bool IsMarginInvoice(const TKsefFa_FakturaFa& fa)
{
    return fa.Adnotacje.PMarzy.PMarzyOpcje.Chosen;
}

template <class TRow> std::vector<const TRow*> RowsOf(const Xsd::TXsdElementsListOf<TRow>& list)
{
    std::vector<const TRow*> rows;
    rows.reserve(static_cast<std::size_t>(list.ChildCount()));
    for (int i = 0; i < list.ChildCount(); ++i)
        rows.push_back(&list.Item(i));
    return rows;
}

int NumberOf(const Xsd::TXsdElement& number)
{
    return static_cast<std::int32_t>(number.Value->GetValue());
}

bool IsBefore(const Xsd::TXsdElement& marker)
{
    return !marker.Omitted && marker.Value->GetValue() == 1;
}

// One cell line of a row: the column's class with the frame suffix, and the content.
std::string CellLine(const TColumn& column, std::string_view suffix, const TItemFields& row, bool margin)
{
    std::string cell;
    cell.reserve(64);
    cell.append("<td class=\"").append(column.CellClass).append(" ").append(suffix).append("\">");
    column.Content(cell, row, margin);
    cell.append("</td>");
    return cell;
}

// One line of the table: the row it shows, its frame suffix and where the cells that the row fills
// begin in the table's list of cells. Those cells are made while the row's elements are at hand:
// a large tree walked a second time costs more than the whole page. A cell of a shown column that
// the row does not fill is made when the line is written.
template <class TRow> struct TTableLine
{
    const TRow* Row;
    std::string_view DataSuffix;
    std::size_t FirstCell;
    TColumnSet Filled;
};

// Writes the header cells, then the lines of the groups, into out; gives the number of columns.
template <class TInfo>
int WriteItemsTable(std::vector<std::string>& out, const std::vector<TInfo>& groups, bool margin)
{
    using TRow = std::remove_cv_t<std::remove_pointer_t<decltype(TInfo::Row)>>;
    std::size_t lineCount = groups.size();
    for (const TInfo& group : groups)
        lineCount += group.RowBefore != nullptr ? 1 : 0;
    std::vector<TTableLine<TRow>> lines;
    lines.reserve(lineCount);
    std::vector<std::string> cells;
    cells.reserve(lineCount * 8);
    TColumnSet shown{};
    shown[0] = true;
    const auto read = [&](const TRow& row, std::string_view suffix) {
        const TItemFields fields = FieldsOf(row);
        TTableLine<TRow>& line = lines.emplace_back(TTableLine<TRow>{&row, suffix, cells.size(), {}});
        for (std::size_t c = 1; c < Columns.size(); ++c)
            if (Columns[c].Fills(fields, margin)) {
                shown[c] = line.Filled[c] = true;
                cells.push_back(CellLine(Columns[c], suffix, fields, margin));
            }
    };
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].RowBefore == nullptr) {
            read(*groups[g].Row, "");
            continue;
        }
        const bool afterSingle = g > 0 && groups[g - 1].RowBefore == nullptr;
        read(*groups[g].RowBefore, afterSingle ? " framed-top" : "");
        read(*groups[g].Row, " framed-bottom");
    }

    std::size_t last = 0;
    int count = 0;
    for (std::size_t c = 0; c < Columns.size(); ++c)
        if (shown[c]) {
            last = c;
            ++count;
        }
    out.reserve(out.size() + 3 + static_cast<std::size_t>(count) + lineCount * (2 + static_cast<std::size_t>(count)));
    out.push_back("<table>");
    out.push_back("<tr>");
    for (std::size_t c = 0; c < Columns.size(); ++c)
        if (shown[c])
            out.push_back(std::string("<th ") + (c == last ? " class=\"right-edge\"" : "") + ">" +
                          StrForRender(Columns[c].Title) + "</th>");
    out.push_back("</tr>");

    const auto writeLine = [&](const TTableLine<TRow>& line, std::string ordinal) {
        out.push_back("<tr>");
        if (!ordinal.empty())
            out.push_back(std::move(ordinal));
        std::size_t next = line.FirstCell;
        std::optional<TItemFields> fields;
        for (std::size_t c = 1; c < Columns.size(); ++c) {
            if (!shown[c])
                continue;
            if (line.Filled[c]) {
                out.push_back(std::move(cells[next++]));
                continue;
            }
            if (!fields)
                fields = FieldsOf(*line.Row);
            out.push_back(CellLine(Columns[c], line.DataSuffix, *fields, margin));
        }
        out.push_back("</tr>");
    };
    std::size_t at = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::string number = std::to_string(g + 1);
        if (groups[g].RowBefore == nullptr) {
            writeLine(lines[at++], "<td class=\"cell-no \">" + number + "</td>");
            continue;
        }
        const TTableLine<TRow>& first = lines[at++];
        writeLine(first, "<td class=\"cell-no " + std::string(first.DataSuffix) + " framed-bottom\" rowspan=\"2\">" +
                             number + "</td>");
        writeLine(lines[at++], std::string());
    }
    return count;
}

} // namespace

void TKsef2InvoiceVisualizer::WriteRowsTable()
{
    const TKsefFa_FakturaFa& fa = Document->Document().Fa;
    if (!fa.FaWiersz.HasItems())
        return;
    const auto groups = GroupRows<TInvoiceRowInfo>(
        RowsOf(fa.FaWiersz), [](const TKsefFa_FakturaFaWiersz& row) { return NumberOf(row.NrWierszaFa); },
        [](const TKsefFa_FakturaFaWiersz& row) { return IsBefore(row.StanPrzed); });
    Append("<div class=\"section-containers-row\">");
    Append("<div class=\"table-container\">");
    Append("<div class=\"section-container-header-table\">" + StrForRender("Sprzedane towary i usługi") + "</div>");
    WriteItemsTable(*Output, groups, IsMarginInvoice(fa));
    Append("</table>");
    Append("</div>");
    Append("</div>");
}

void TKsef2InvoiceVisualizer::WriteOrder()
{
    const TKsefFa_FakturaFa& fa = Document->Document().Fa;
    const TKsefFa_FakturaFaZamowienie& order = fa.Zamowienie;
    const bool hasValue = !order.WartoscZamowienia.Omitted;
    if (order.Omitted || (!order.ZamowienieWiersz.HasItems() && !hasValue))
        return;
    Append("<div class=\"section-containers-row\">");
    if (order.ZamowienieWiersz.HasItems()) {
        Append("<div class=\"table-container\">");
        Append("<div class=\"section-container-header-table\">" + StrForRender("Zamówienie") + "</div>");
        const auto groups = GroupRows<TOrderRowInfo>(
            RowsOf(order.ZamowienieWiersz),
            [](const TKsefFa_FakturaFaZamowienieWiersz& row) { return NumberOf(row.NrWierszaZam); },
            [](const TKsefFa_FakturaFaZamowienieWiersz& row) { return IsBefore(row.StanPrzedZ); });
        const int columns = WriteItemsTable(*Output, groups, IsMarginInvoice(fa));
        if (hasValue) {
            Append("<tr>");
            Append("<td colspan=\"" + std::to_string(columns) + "\" class=\"cell-total cell-summary\">");
            WriteValueLine(order.WartoscZamowienia, 0);
            Append("</td>");
            Append("</tr>");
        }
        Append("</table>");
    } else {
        Append("<div class=\"section-container-left\">");
        Append("<div class=\"section-container-header\">" + StrForRender("Zamówienie") + "</div>");
        WriteValueLine(order.WartoscZamowienia, 0);
    }
    Append("</div>");
    Append("</div>");
}

} // namespace Ksefvisualizer
