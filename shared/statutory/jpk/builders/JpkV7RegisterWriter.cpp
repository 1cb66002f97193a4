#include "shared/statutory/jpk/builders/JpkV7RegisterWriter.h"

#include "shared/xmlschema/values/XsdValue.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace JpkBuilders {

namespace {

using Velmocommons::Currency;
using Velmocommons::TMultiVar;

const std::vector<TJpkV7Marker> ProceduresOfVersions2And3 = {
    {14, "WSTO_EE"}, {15, "IED"}, {2, "TP"},   {3, "TT_WNT"}, {4, "TT_D"},           {5, "MR_T"},
    {6, "MR_UZ"},    {7, "I_42"}, {8, "I_63"}, {10, "B_SPV"}, {11, "B_SPV_DOSTAWA"}, {12, "B_MPV_PROWIZJA"},
};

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

// Children of the rows of one list by name, looked up once on the first row: every row of a list
// has the same children in the same order. The names are the first row's, which outlives the
// lookups, so finding one copies no text.
class TFields
{
public:
    Xsd::TXsdElement& operator()(Xsd::TXsdElement& row, std::string_view name)
    {
        return static_cast<Xsd::TXsdElement&>(*row.Child(IndexOf(row, name)));
    }
    int IndexOf(Xsd::TXsdElement& row, std::string_view name)
    {
        if (m_indexes.empty())
            for (int i = 0; i < row.ChildCount(); ++i)
                m_indexes.emplace(row.Child(i)->Name, i);
        const auto found = m_indexes.find(name);
        if (found == m_indexes.end())
            throw std::logic_error("a register row has no child " + std::string(name));
        return found->second;
    }

private:
    std::unordered_map<std::string_view, int> m_indexes;
};

Xsd::TXsdElement& At(Xsd::TXsdElement& row, int index)
{
    return static_cast<Xsd::TXsdElement&>(*row.Child(index));
}

void SetText(Xsd::TXsdElement& element, const std::string& text)
{
    element.Value->SetValue(TMultiVar(text));
}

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

void WriteKsef(Xsd::TXsdElement& row, TFields& fields, const TRegisterKsef& ksef)
{
    if (!ksef.NrKSeF.empty()) {
        Xsd::TXsdElement& number = fields(row, "NrKSeF");
        number.Value->SetText(ksef.NrKSeF);
        number.Chosen = true;
        return;
    }
    const std::string_view mark = ksef.BFK ? "BFK" : ksef.OFF ? "OFF" : ksef.DI ? "DI" : "";
    if (mark.empty())
        return;
    Xsd::TXsdElement& chosen = fields(row, mark);
    SetMarker(chosen);
    chosen.Chosen = true;
}

// The child indexes of the amount columns first..last of a row.
std::vector<int> AmountIndexes(Xsd::TXsdElement& row, TFields& fields, int first, int last)
{
    std::vector<int> indexes;
    for (int k = first; k <= last; ++k)
        indexes.push_back(fields.IndexOf(row, "K_" + std::to_string(k)));
    return indexes;
}

void WriteSale(Xsd::TXsdElement& row, TFields& fields, std::vector<int>& amounts, const TRegisterSale& sale,
               const TJpkV7RowLayout& layout)
{
    fields(row, "LpSprzedazy").Value->SetValue(TMultiVar(sale.LpSprzedazy));
    SetOrOmit(fields(row, "KodKrajuNadaniaTIN"), sale.Party.CountryCode);
    SetText(fields(row, "NrKontrahenta"), OrBrak(sale.Party.Number));
    SetText(fields(row, "NazwaKontrahenta"), OrBrak(sale.Party.Name));
    SetText(fields(row, "DowodSprzedazy"), OrBrak(sale.DowodSprzedazy));
    SetDate(fields(row, "DataWystawienia"), sale.DataWystawienia);
    Xsd::TXsdElement& sold = fields(row, "DataSprzedazy");
    if (sale.DataSprzedazy == 0 || sale.DataSprzedazy == sale.DataWystawienia)
        sold.Omitted = true;
    else
        SetDate(sold, sale.DataSprzedazy);
    if (layout.KsefState)
        WriteKsef(row, fields, sale.Ksef);
    SetOrOmit(fields(row, "TypDokumentu"), sale.TypDokumentu);
    for (int group = 1; group <= 13; ++group) {
        Xsd::TXsdElement& marker = fields(row, (group < 10 ? "GTU_0" : "GTU_") + std::to_string(group));
        const int bit = group <= 8 ? group - 1 : group;
        if ((sale.ProductGroups >> bit) & 1u)
            SetMarker(marker);
        else
            marker.Omitted = true;
    }
    for (const TJpkV7Marker& procedure : layout.Procedures) {
        Xsd::TXsdElement& marker = fields(row, procedure.Element);
        if ((sale.Procedures >> procedure.Bit) & 1u)
            SetMarker(marker);
        else
            marker.Omitted = true;
    }
    for (std::string_view unused : layout.UnusedSaleChildren)
        fields(row, unused).Omitted = true;
    if (amounts.empty())
        amounts = AmountIndexes(row, fields, 10, 36);
    for (std::size_t i = 0; i < amounts.size(); ++i)
        At(row, amounts[i]).Value->SetValue(TMultiVar(sale.K[10 + i]));
    Xsd::TXsdElement& margin = fields(row, "SprzedazVAT_Marza");
    if (sale.SprzedazVAT_Marza > Currency())
        margin.Value->SetValue(TMultiVar(sale.SprzedazVAT_Marza));
    else
        margin.Omitted = true;
}

void WritePurchase(Xsd::TXsdElement& row, TFields& fields, std::vector<int>& amounts,
                   const TRegisterPurchase& purchase, const TJpkV7RowLayout& layout)
{
    fields(row, "LpZakupu").Value->SetValue(TMultiVar(purchase.LpZakupu));
    SetOrOmit(fields(row, "KodKrajuNadaniaTIN"), purchase.Party.CountryCode);
    SetText(fields(row, "NrDostawcy"), OrBrak(purchase.Party.Number));
    SetText(fields(row, "NazwaDostawcy"), OrBrak(purchase.Party.Name));
    SetText(fields(row, "DowodZakupu"), OrBrak(purchase.DowodZakupu));
    Xsd::TXsdElement& bought = fields(row, "DataZakupu");
    if (purchase.DataZakupu == 0)
        bought.Omitted = true;
    else
        SetDate(bought, purchase.DataZakupu);
    if (layout.KsefState)
        WriteKsef(row, fields, purchase.Ksef);
    SetOrOmit(fields(row, "DokumentZakupu"), purchase.DokumentZakupu);
    for (std::string_view unused : layout.UnusedPurchaseChildren)
        fields(row, unused).Omitted = true;
    if (amounts.empty())
        amounts = AmountIndexes(row, fields, 40, 47);
    for (std::size_t i = 0; i < amounts.size(); ++i)
        At(row, amounts[i]).Value->SetValue(TMultiVar(purchase.K[40 + i]));
}

} // namespace

const TJpkV7RowLayout& JpkV7RowLayout(int version)
{
    if (version < 1 || version > 3)
        throw std::out_of_range("no JPK_V7 structure version " + std::to_string(version));
    return Layouts[version - 1];
}

void WriteJpkV7Register(const TJpkV7Register& records, const TJpkV7RowLayout& layout,
                        const TJpkV7Section& section)
{
    TFields saleFields;
    std::vector<int> saleAmounts;
    for (const TRegisterSale& sale : records.Sales)
        WriteSale(section.NewSale(), saleFields, saleAmounts, sale, layout);
    section.SaleCount.Value->SetValue(TMultiVar(static_cast<std::uint32_t>(records.Sales.size())));
    section.OutputTax.Value->SetValue(TMultiVar(records.PodatekNalezny));

    TFields purchaseFields;
    std::vector<int> purchaseAmounts;
    for (const TRegisterPurchase& purchase : records.Purchases)
        WritePurchase(section.NewPurchase(), purchaseFields, purchaseAmounts, purchase, layout);
    section.PurchaseCount.Value->SetValue(TMultiVar(static_cast<std::uint32_t>(records.Purchases.size())));
    section.InputTax.Value->SetValue(TMultiVar(records.PodatekNaliczony));
}

} // namespace JpkBuilders
