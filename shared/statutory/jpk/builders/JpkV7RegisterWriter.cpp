/*
 * Writes the collected records into XML rows and fills the control elements. WriteJpkV7Register
 * asks the section for a new row per record, finds the positions of the row's children on the
 * first row of each list and then fills the rows by index. The layout supplies what differs
 * between the structure versions: the procedure markers, the children to leave out and whether a
 * KSeF state is written. An optional child is either given a value or flagged Omitted, while the
 * KSeF alternatives work the other way round and the one in use is flagged Chosen.
 */
#include "shared/statutory/jpk/builders/JpkV7RegisterWriter.h"

#include "shared/xmlschema/values/XsdValue.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace JpkBuilders {

namespace {

using Velmocommons::Currency;
using Velmocommons::TMultiVar;

// Must stay above Layouts, which copies it: objects of one source file are initialised in the
// order of their definitions, so a later place would give versions 2 and 3 no procedures.
const std::vector<TJpkV7Marker> ProceduresOfVersions2And3 = {
    {14, "WSTO_EE"}, {15, "IED"}, {2, "TP"},   {3, "TT_WNT"}, {4, "TT_D"},           {5, "MR_T"},
    {6, "MR_UZ"},    {7, "I_42"}, {8, "I_63"}, {10, "B_SPV"}, {11, "B_SPV_DOSTAWA"}, {12, "B_MPV_PROWIZJA"},
};

// Indexed by version minus 1. Each entry holds the procedure bits with their elements, the unused
// sales children, the unused purchase children and the KSeF switch. A name that the version's row
// lacks makes the look-up throw on the first row, so a child moved or renamed in a structure must
// be changed here too.
const TJpkV7RowLayout Layouts[] = {
    {{{0, "SW"},
      {1, "EE"},
      {2, "TP"},
      {3, "TT_WNT"},
      {4, "TT_D"},
      {5, "MR_T"},
      {6, "MR_UZ"},
      {7, "I_42"},
      {8, "I_63"},
      {10, "B_SPV"},
      {11, "B_SPV_DOSTAWA"},
      {12, "B_MPV_PROWIZJA"},
      {13, "MPP"}},
     {"KorektaPodstawyOpodt"},
     {"DataWplywu", "MPP", "IMP", "ZakupVAT_Marza"},
     false},
    {ProceduresOfVersions2And3,
     {"KorektaPodstawyOpodt", "TerminPlatnosci", "DataZaplaty"},
     {"DataWplywu", "IMP", "ZakupVAT_Marza"},
     false},
    {ProceduresOfVersions2And3,
     {"KorektaPodstawyOpodt", "TerminPlatnosci", "DataZaplaty"},
     {"DataWplywu", "IMP", "ZakupVAT_Marza"},
     true},
};

// Children of a row by name. The names are the row's own, which outlive the look-ups, so finding
// one copies no text.
class TFields
{
public:
    explicit TFields(const Xsd::TXsdElement& row)
    {
        // emplace keeps the first entry, so if two children shared a name the earlier one would be
        // found.
        for (int i = 0; i < row.ChildCount(); ++i)
            m_indexes.emplace(row.Child(i)->Name, i);
    }
    int operator()(std::string_view name) const
    {
        const auto found = m_indexes.find(name);
        // A missing child means that layout and structure disagree, so it stops the build with a
        // logic_error instead of writing into a wrong element.
        if (found == m_indexes.end())
            throw std::logic_error("a register row has no child " + std::string(name));
        return found->second;
    }
    std::vector<int> operator()(const std::vector<std::string_view>& names) const
    {
        std::vector<int> indexes;
        for (std::string_view name : names)
            indexes.push_back((*this)(name));
        return indexes;
    }
    // The amount columns K_first..K_last.
    std::vector<int> Amounts(int first, int last) const
    {
        std::vector<int> indexes;
        // The text built here is needed only during the look-up; the map's keys point to the row's
        // names, not to it.
        for (int k = first; k <= last; ++k)
            indexes.push_back((*this)("K_" + std::to_string(k)));
        return indexes;
    }

private:
    // Keys are views, so the map must not outlive the row it was built from.
    std::unordered_map<std::string_view, int> m_indexes;
};

// A bit of a record's set and the child it marks.
struct TMarkerColumn
{
    int Bit;
    int Index;
};

// The children of the KSeF state; none where the version's rows name no KSeF state.
struct TKsefColumns
{
    bool Present = false;
    int Number = 0;
    int Off = 0;
    int Bfk = 0;
    int Di = 0;
};

TKsefColumns KsefColumns(const TFields& fields, const TJpkV7RowLayout& layout)
{
    // Without this test the look-ups below would throw for versions 1 and 2, whose layouts switch
    // the KSeF state off.
    if (!layout.KsefState)
        return {};
    return {true, fields("NrKSeF"), fields("OFF"), fields("BFK"), fields("DI")};
}

// Every row of a list has the same children in the same order: they are found by name on the
// first row, once for the whole list, instead of once a row.
struct TSaleColumns
{
    // The temporary TFields lives until the delegated constructor ends; only plain indexes are
    // kept, so nothing here refers to the first row afterwards.
    explicit TSaleColumns(const Xsd::TXsdElement& row, const TJpkV7RowLayout& layout)
        : TSaleColumns(TFields(row), layout)
    {
    }
    TSaleColumns(const TFields& fields, const TJpkV7RowLayout& layout)
        : Lp(fields("LpSprzedazy")), CountryCode(fields("KodKrajuNadaniaTIN")), Number(fields("NrKontrahenta")),
          Name(fields("NazwaKontrahenta")), Proof(fields("DowodSprzedazy")), Issued(fields("DataWystawienia")),
          Sold(fields("DataSprzedazy")), Ksef(KsefColumns(fields, layout)), Type(fields("TypDokumentu")),
          Unused(fields(layout.UnusedSaleChildren)), Amounts(fields.Amounts(10, 36)),
          Margin(fields("SprzedazVAT_Marza"))
    {
        // The bit set skips bit 8: groups 1 to 8 sit in bits 0 to 7, groups 9 to 13 in bits of
        // their own number. So GTU_08 is read from bit 7 and GTU_09 from bit 9. The name gets a
        // leading zero below 10.
        for (int group = 1; group <= 13; ++group)
            ProductGroups.push_back(
                {group <= 8 ? group - 1 : group, fields((group < 10 ? "GTU_0" : "GTU_") + std::to_string(group))});
        for (const TJpkV7Marker& procedure : layout.Procedures)
            Procedures.push_back({procedure.Bit, fields(procedure.Element)});
    }

    int Lp;
    int CountryCode;
    int Number;
    int Name;
    int Proof;
    int Issued;
    int Sold;
    TKsefColumns Ksef;
    int Type;
    std::vector<TMarkerColumn> ProductGroups;
    std::vector<TMarkerColumn> Procedures;
    std::vector<int> Unused;
    std::vector<int> Amounts;
    int Margin;
};

struct TPurchaseColumns
{
    explicit TPurchaseColumns(const Xsd::TXsdElement& row, const TJpkV7RowLayout& layout)
        : TPurchaseColumns(TFields(row), layout)
    {
    }
    TPurchaseColumns(const TFields& fields, const TJpkV7RowLayout& layout)
        : Lp(fields("LpZakupu")), CountryCode(fields("KodKrajuNadaniaTIN")), Number(fields("NrDostawcy")),
          Name(fields("NazwaDostawcy")), Proof(fields("DowodZakupu")), Bought(fields("DataZakupu")),
          Ksef(KsefColumns(fields, layout)), Type(fields("DokumentZakupu")),
          Unused(fields(layout.UnusedPurchaseChildren)), Amounts(fields.Amounts(40, 47))
    {
    }

    int Lp;
    int CountryCode;
    int Number;
    int Name;
    int Proof;
    int Bought;
    TKsefColumns Ksef;
    int Type;
    std::vector<int> Unused;
    std::vector<int> Amounts;
};

// The index must come from a row with the same children in the same order; the cast relies on the
// child being an element.
Xsd::TXsdElement& At(Xsd::TXsdElement& row, int index)
{
    return static_cast<Xsd::TXsdElement&>(*row.Child(index));
}

void SetText(Xsd::TXsdElement& element, const std::string& text)
{
    element.Value->SetValue(TMultiVar(text));
}

// For optional children: an empty text takes the element out of the row, where OrBrak would fill
// it.
void SetOrOmit(Xsd::TXsdElement& element, const std::string& text)
{
    if (text.empty())
        element.Omitted = true;
    else
        SetText(element, text);
}

std::string OrBrak(const std::string& text)
{
    return text.empty() ? "BRAK" : text;
}

void SetDate(Xsd::TXsdElement& element, Velmocommons::TDateTime date)
{
    element.Value->SetValue(TMultiVar::FromDateTime(date));
}

void SetMarker(Xsd::TXsdElement& element)
{
    element.Value->SetValue(TMultiVar(1));
}

// Settles each listed child, set or omitted. With bits equal to 512, which is bit 9, the product
// groups give GTU_09 the value 1 and omit the other twelve. Bits without an entry are ignored.
void SetMarkers(Xsd::TXsdElement& row, const std::vector<TMarkerColumn>& markers, std::uint32_t bits)
{
    for (const TMarkerColumn& marker : markers) {
        Xsd::TXsdElement& element = At(row, marker.Index);
        if ((bits >> marker.Bit) & 1u)
            SetMarker(element);
        else
            element.Omitted = true;
    }
}

void Omit(Xsd::TXsdElement& row, const std::vector<int>& unused)
{
    for (const int index : unused)
        At(row, index).Omitted = true;
}

// Pairs the i-th column with k[first + i], so first must be the number that the columns were
// gathered from: 10 for sales, 40 for purchases. With first 10, i = 2 writes k[12] into K_12. Zero
// amounts are written too, not omitted.
void SetAmounts(Xsd::TXsdElement& row, const std::vector<int>& amounts, const TRegisterAmounts& k, int first)
{
    for (std::size_t i = 0; i < amounts.size(); ++i)
        At(row, amounts[i]).Value->SetValue(TMultiVar(k[static_cast<std::size_t>(first) + i]));
}

void WriteKsef(Xsd::TXsdElement& row, const TKsefColumns& columns, const TRegisterKsef& ksef)
{
    if (!columns.Present)
        return;
    // The number excludes the marks: the return keeps a second alternative from being chosen
    // beside it.
    if (!ksef.NrKSeF.empty()) {
        Xsd::TXsdElement& number = At(row, columns.Number);
        number.Value->SetText(ksef.NrKSeF);
        number.Chosen = true;
        return;
    }
    // With no state at all no alternative is chosen. This also guards the line below, which would
    // otherwise take DI as the remaining case.
    if (!ksef.BFK && !ksef.OFF && !ksef.DI)
        return;
    Xsd::TXsdElement& chosen = At(row, ksef.BFK ? columns.Bfk : ksef.OFF ? columns.Off : columns.Di);
    SetMarker(chosen);
    chosen.Chosen = true;
}

void WriteSale(Xsd::TXsdElement& row, const TSaleColumns& columns, const TRegisterSale& sale)
{
    At(row, columns.Lp).Value->SetValue(TMultiVar(sale.LpSprzedazy));
    SetOrOmit(At(row, columns.CountryCode), sale.Party.CountryCode);
    SetText(At(row, columns.Number), OrBrak(sale.Party.Number));
    SetText(At(row, columns.Name), OrBrak(sale.Party.Name));
    SetText(At(row, columns.Proof), OrBrak(sale.DowodSprzedazy));
    SetDate(At(row, columns.Issued), sale.DataWystawienia);
    Xsd::TXsdElement& sold = At(row, columns.Sold);
    // The date of sale is written only where it tells something new: issued and sold on the same
    // day leaves the element out, as does 0 for no date.
    if (sale.DataSprzedazy == 0 || sale.DataSprzedazy == sale.DataWystawienia)
        sold.Omitted = true;
    else
        SetDate(sold, sale.DataSprzedazy);
    WriteKsef(row, columns.Ksef, sale.Ksef);
    SetOrOmit(At(row, columns.Type), sale.TypDokumentu);
    SetMarkers(row, columns.ProductGroups, sale.ProductGroups);
    SetMarkers(row, columns.Procedures, sale.Procedures);
    Omit(row, columns.Unused);
    SetAmounts(row, columns.Amounts, sale.K, 10);
    Xsd::TXsdElement& margin = At(row, columns.Margin);
    // Zero is the default of records that are not margin sales, so the element appears only with a
    // positive gross.
    if (sale.SprzedazVAT_Marza > Currency())
        margin.Value->SetValue(TMultiVar(sale.SprzedazVAT_Marza));
    else
        margin.Omitted = true;
}

void WritePurchase(Xsd::TXsdElement& row, const TPurchaseColumns& columns, const TRegisterPurchase& purchase)
{
    At(row, columns.Lp).Value->SetValue(TMultiVar(purchase.LpZakupu));
    SetOrOmit(At(row, columns.CountryCode), purchase.Party.CountryCode);
    SetText(At(row, columns.Number), OrBrak(purchase.Party.Number));
    SetText(At(row, columns.Name), OrBrak(purchase.Party.Name));
    SetText(At(row, columns.Proof), OrBrak(purchase.DowodZakupu));
    Xsd::TXsdElement& bought = At(row, columns.Bought);
    // Tested before SetDate, which would write 0 as a real day.
    if (purchase.DataZakupu == 0)
        bought.Omitted = true;
    else
        SetDate(bought, purchase.DataZakupu);
    WriteKsef(row, columns.Ksef, purchase.Ksef);
    SetOrOmit(At(row, columns.Type), purchase.DokumentZakupu);
    Omit(row, columns.Unused);
    SetAmounts(row, columns.Amounts, purchase.K, 40);
}

} // namespace

// Versions 1 to 3 only; 0 or 4 throws before the array is read. The reference points to a static
// object and stays valid while the program runs.
const TJpkV7RowLayout& JpkV7RowLayout(int version)
{
    if (version < 1 || version > 3)
        throw std::out_of_range("no JPK_V7 structure version " + std::to_string(version));
    return Layouts[version - 1];
}

void WriteJpkV7Register(const TJpkV7Register& records, const TJpkV7RowLayout& layout,
                        const TJpkV7Section& section)
{
    // Empty until the first row exists, because the positions can be read only from a real row. A
    // list without records looks up nothing.
    std::optional<TSaleColumns> saleColumns;
    for (const TRegisterSale& sale : records.Sales) {
        Xsd::TXsdElement& row = section.NewSale();
        if (!saleColumns)
            saleColumns.emplace(row, layout);
        WriteSale(row, *saleColumns, sale);
    }
    // Written after the rows but taken from the records, so an empty register still gets a count
    // of 0 and its total.
    section.SaleCount.Value->SetValue(TMultiVar(static_cast<std::uint32_t>(records.Sales.size())));
    section.OutputTax.Value->SetValue(TMultiVar(records.PodatekNalezny));

    // Looked up anew: purchase rows have other children than sales rows, so the indexes cannot be
    // shared.
    std::optional<TPurchaseColumns> purchaseColumns;
    for (const TRegisterPurchase& purchase : records.Purchases) {
        Xsd::TXsdElement& row = section.NewPurchase();
        if (!purchaseColumns)
            purchaseColumns.emplace(row, layout);
        WritePurchase(row, *purchaseColumns, purchase);
    }
    section.PurchaseCount.Value->SetValue(TMultiVar(static_cast<std::uint32_t>(records.Purchases.size())));
    section.InputTax.Value->SetValue(TMultiVar(records.PodatekNaliczony));
}

} // namespace JpkBuilders
