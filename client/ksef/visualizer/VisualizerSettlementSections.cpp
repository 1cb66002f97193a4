// The sections of the amounts: the summary by VAT rate, charges and deductions, the bank accounts
// and payment terms, and the additional descriptions. Every figure is the amount the invoice
// stores; nothing is summed here.
#include "client/ksef/visualizer/Ksef2InvoiceVisualizer.h"
#include "client/ksef/visualizer/VisualizerTree.h"

#include "shared/printouts/markup/StrForRender.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

namespace Ksefvisualizer {

using namespace KsefFa_v3_0;
using Docoutput::StrForRender;

namespace {

// Builds one finished table cell. The opening tag is copied as it stands and must be a complete td
// tag, because the closing tag is fixed; only the text passes through StrForRender.
std::string Cell(const char* opening, const std::string& text)
{
    return std::string(opening) + StrForRender(text) + "</td>";
}

// One rate of the summary: its label, the elements that bring the row, and the three amounts
// (null: the literal dash).
struct TRateRow
{
    // The element pointers refer into the document tree and own nothing, so a row is usable only
    // while that document lives.
    const char* Label;
    const Xsd::TXsdElement* Net;
    const Xsd::TXsdElement* Vat;
    const Xsd::TXsdElement* VatPln;
};

} // namespace

// The rows are gathered before any markup is appended, because the title, the header and the label
// of the total all depend on whether a rate occurs and whether the PLN column is needed.
void TKsef2InvoiceVisualizer::WriteVatSummary()
{
    const TKsefFa_FakturaFa& fa = Document->Document().Fa;
    // The order here is the order of the rows on the page. Rates without a VAT element carry null,
    // which later becomes a dash: an invoice with P_13_7 shows "zw", its net amount and "-".
    const TRateRow rates[] = {
        {"23%", &fa.P_13_1, &fa.P_14_1, &fa.P_14_1W},  {"8%", &fa.P_13_2, &fa.P_14_2, &fa.P_14_2W},
        {"5%", &fa.P_13_3, &fa.P_14_3, &fa.P_14_3W},   {"4%", &fa.P_13_4, &fa.P_14_4, &fa.P_14_4W},
        {"OSS", &fa.P_13_5, &fa.P_14_5, nullptr},      {"0% KR", &fa.P_13_6_1, nullptr, nullptr},
        {"0% WDT", &fa.P_13_6_2, nullptr, nullptr},    {"0% EX", &fa.P_13_6_3, nullptr, nullptr},
        {"zw", &fa.P_13_7, nullptr, nullptr},          {"np I", &fa.P_13_8, nullptr, nullptr},
        {"np II", &fa.P_13_9, nullptr, nullptr},       {"o.o.", &fa.P_13_10, nullptr, nullptr},
        {"marża", &fa.P_13_11, nullptr, nullptr},
    };
    // Decided once for the whole table, since every row must have the same number of cells. If
    // only P_14_2W is present, the 23% row gets a fourth cell too.
    bool pln = false;
    for (const Xsd::TXsdElement* element : {&fa.P_14_1W, &fa.P_14_2W, &fa.P_14_3W, &fa.P_14_4W})
        pln = pln || Present(*element);

    const auto amount = [](const Xsd::TXsdElement* element) {
        return Cell("<td class=\"cell-value cell-amount\">", element != nullptr ? TextOf(*element) : "-");
    };
    std::vector<std::string> rows;
    for (const TRateRow& rate : rates) {
        // Any one of the three elements is enough to bring the row, so a rate with a VAT amount
        // but no net amount still appears. The null test must come before Present, which takes a
        // reference.
        bool occurs = false;
        for (const Xsd::TXsdElement* element : {rate.Net, rate.Vat, rate.VatPln})
            occurs = occurs || (element != nullptr && Present(*element));
        if (!occurs)
            continue;
        rows.push_back("<tr>");
        rows.push_back(Cell("<td class=\"cell-key cell-rate\">", rate.Label));
        rows.push_back(amount(rate.Net));
        rows.push_back(amount(rate.Vat));
        // This cell must follow the same flag as the fourth header and the colspan of the total,
        // or the columns would no longer line up. For OSS the pointer is null, so the cell holds a
        // dash.
        if (pln)
            rows.push_back(amount(rate.VatPln));
        rows.push_back("</tr>");
    }

    Append("<div class=\"section-containers-row\">");
    Append("<div class=\"table-container-left\">");
    const std::string total = Cell("<td class=\"cell-value cell-total-value cell-total\">", TextOf(fa.P_15));
    // With no rate to list, the table shrinks to a single row of two cells, the label and the
    // total, under a shorter title and without column headers.
    if (rows.empty()) {
        Append("<div class=\"section-container-header-table\">" + StrForRender("Podsumowanie") + "</div>");
        Append("<table>");
        Append("<tr>");
        Append(Cell("<td class=\"cell-key cell-total-key cell-total\">", "Należność łącznie:"));
    } else {
        Append("<div class=\"section-container-header-table\">" + StrForRender("Podsumowanie wg % VAT") + "</div>");
        Append("<table>");
        Append("<tr>");
        for (const char* title : {"% VAT", "Wart. netto", "Kwota VAT"})
            Append("<th>" + StrForRender(title) + "</th>");
        if (pln)
            Append("<th>" + StrForRender("Kwota VAT PLN") + "</th>");
        Append("</tr>");
        // Moving hands each string over without a copy and leaves the vector's strings
        // unspecified, so rows must not be read after this loop.
        for (std::string& line : rows)
            Append(std::move(line));
        Append("<tr>");
        // The label spans every column but the last, which the total takes: 3 + 1 for the four
        // columns with PLN, 2 + 1 for the three without. Both branches leave the row open for the
        // total cell appended below.
        Append(Cell(pln ? "<td colspan=\"3\" class=\"cell-key cell-total-key cell-total\">"
                        : "<td colspan=\"2\" class=\"cell-key cell-total-key cell-total\">",
                    "Należność łącznie:"));
    }
    Append(total);
    Append("</tr>");
    Append("</table>");
    Append("</div>");
    Append("</div>");
}

void TKsef2InvoiceVisualizer::WriteChargesAndDeductions()
{
    const TKsefFa_FakturaFaRozliczenie& settlement = Document->Document().Fa.Rozliczenie;
    // The section depends on the item lists alone. A settlement that holds just a sum or a
    // balance, with no charge and no deduction, writes nothing.
    if (!Present(settlement) || (!settlement.Obciazenia.HasItems() && !settlement.Odliczenia.HasItems()))
        return;
    Append("<div class=\"section-containers-row\">");
    Append("<div class=\"table-container-left\">");
    Append("<div class=\"section-container-header-table\">" + StrForRender("Obciążenia i odliczenia") + "</div>");
    Append("<table>");
    // Both tables parts and the closing balance use this heading, which spans the two columns of
    // reason and amount.
    const auto heading = [this](const char* title) {
        Append("<tr><th colspan=\"2\" class=\"right-edge\">" + StrForRender(title) + "</th></tr>");
    };
    // The lists are taken as auto because charges and deductions need not share a type; the body
    // asks only that their items have Powod and Kwota. An empty list leaves out its heading and
    // its sum as well.
    const auto part = [&](const auto& items, const Xsd::TXsdElement& sum, const char* title, const char* sumKey) {
        if (!items.HasItems())
            return;
        heading(title);
        for (int i = 0; i < items.ChildCount(); ++i) {
            const auto& item = items.Item(i);
            Append("<tr>");
            Append(Cell("<td>", TextOf(item.Powod)));
            Append(Cell("<td class=\"cell-amount\">", TextOf(item.Kwota)));
            Append("</tr>");
        }
        // The sum is the stored element and is not worked out from the items, so without it the
        // part simply ends after its last item.
        if (Present(sum))
            Append("<tr><td class=\"cell-summary-key\">" + StrForRender(sumKey) +
                   "</td><td class=\"cell-amount cell-summary-value\">" + StrForRender(TextOf(sum)) + "</td></tr>");
    };
    part(settlement.Obciazenia, settlement.SumaObciazen, "Obciążenia", "Razem obciążenia");
    part(settlement.Odliczenia, settlement.SumaOdliczen, "Odliczenia", "Razem odliczenia");
    const auto balance = [&](const char* title, const char* key, const Xsd::TXsdElement& amount) {
        heading(title);
        Append("<tr>");
        Append(Cell("<td class=\"cell-summary-key\">", key));
        Append(Cell("<td class=\"cell-amount cell-summary-value\">", TextOf(amount)));
        Append("</tr>");
    };
    // At most one balance is written, and with neither element chosen the table ends after the
    // deductions.
    if (settlement.DoZaplaty.Chosen)
        balance("Do zapłaty", "Należność do zapłaty z uwzględn. rozliczeń", settlement.DoZaplaty);
    else if (settlement.DoRozliczenia.Chosen)
        balance("Do rozliczenia", "Nadpłata do rozliczenia/zwrotu z uwzględn. rozliczeń", settlement.DoRozliczenia);
    Append("</table>");
    Append("</div>");
    Append("</div>");
}

void TKsef2InvoiceVisualizer::WritePaymentTerms()
{
    // The bank accounts come before the early return below, so their tables appear even when there
    // are no payment terms to show.
    WriteBankAccounts();
    const TKsefFa_FakturaFa& fa = Document->Document().Fa;
    const TKsefFa_FakturaFaPlatnosc& payment = fa.Platnosc;
    // A part of the payment counts only within a payment that is there.
    const auto present = [&](const Xsd::TXsdAtom& part) { return Present(payment) && Present(part); };
    // The flags are worked out before the section is opened, so that it can be left out whole when
    // none of them holds. Each new part needs its flag in the test below as well as its own
    // writing step.
    const bool status = present(payment.PlatnoscOpcje);
    const bool terms = Present(payment) && payment.TerminPlatnosci.HasItems();
    const bool form = present(payment.FormaPlatnosciOpcje);
    const bool discount = present(payment.Skonto);
    const bool link = present(payment.LinkDoPlatnosci);
    const bool ipksef = present(payment.IPKSeF);
    // The partial advances hang on Fa and not on Platnosc, so they can open this section in an
    // invoice that has no payment element.
    const bool advances = fa.ZaliczkaCzesciowa.HasItems();
    if (!status && !terms && !form && !discount && !link && !ipksef && !advances)
        return;
    OpenRow();
    OpenLeftSection("Warunki płatności");
    // Once the section is open, a missing status is stated openly. An invoice with only Skonto
    // gets "Zapłacono" with "Brak informacji", followed by the discount.
    if (status)
        WriteChildren(payment.PlatnoscOpcje, 0, nullptr, nullptr);
    else
        WriteKeyValue("Zapłacono", "Brak informacji", 0);
    if (terms)
        WriteChildren(payment.TerminPlatnosci, 0, nullptr, nullptr);
    if (form)
        WriteChildren(payment.FormaPlatnosciOpcje, 0, nullptr, nullptr);
    if (discount)
        WriteChildren(payment.Skonto, 0, nullptr, nullptr);
    if (advances)
        WriteChildren(fa.ZaliczkaCzesciowa, 0, nullptr, nullptr);
    if (link)
        WriteValueLine(payment.LinkDoPlatnosci, 0);
    if (ipksef)
        WriteValueLine(payment.IPKSeF, 0);
    CloseSection();
    CloseRow();
}

void TKsef2InvoiceVisualizer::WriteBankAccounts()
{
    const TKsefFa_FakturaFaPlatnosc& payment = Document->Document().Fa.Platnosc;
    // Accounts under an omitted payment element are not looked at, in line with the rule used for
    // the payment terms.
    if (!Present(payment))
        return;
    WriteBankAccountTable(payment.RachunekBankowy, "Rachunki bankowe");
    WriteBankAccountTable(payment.RachunekBankowyFaktora, "Rachunki bankowe faktora");
}

// Serves both account lists through their common base type, so the caller must pass a list whose
// items are TKsefFa_RachunekBankowy. An empty list writes nothing, not even the heading.
void TKsef2InvoiceVisualizer::WriteBankAccountTable(const Xsd::TXsdElementsList& accounts, const std::string& heading)
{
    if (!accounts.HasItems())
        return;
    Append("<div class=\"section-containers-row\">");
    Append("<div class=\"table-container\">");
    Append("<div class=\"section-container-header-table\">" + StrForRender(heading) + "</div>");
    Append("<table>");
    Append("<tr>");
    Append("<th style=\"width:25%\">" + StrForRender("Nr rachunku") + "</th>");
    Append("<th style=\"width:15%\">" + StrForRender("SWIFT") + "</th>");
    Append("<th style=\"width:25%\">" + StrForRender("Nazwa banku") + "</th>");
    Append("<th style=\"width:35%\" class=\"right-edge\">" + StrForRender("Opis") + "</th>");
    Append("</tr>");
    for (int i = 0; i < accounts.ChildCount(); ++i) {
        // The cast is not checked at run time; a list with items of another type would be
        // undefined behaviour here.
        const auto& account = static_cast<const TKsefFa_RachunekBankowy&>(*accounts.Child(i));
        // An absent optional field gives an empty cell, which keeps the four cells of the row
        // under their headers.
        const auto optional = [](const Xsd::TXsdElement& element) {
            return Present(element) ? TextOf(element) : std::string();
        };
        Append("<tr>");
        Append(Cell("<td>", TextOf(account.NrRB)));
        Append(Cell("<td class=\"cell-swift\">", optional(account.SWIFT)));
        Append(Cell("<td>", optional(account.NazwaBanku)));
        Append(Cell("<td>", optional(account.OpisRachunku)));
        Append("</tr>");
    }
    Append("</table>");
    Append("</div>");
    Append("</div>");
}

void TKsef2InvoiceVisualizer::WriteAdditionalDescriptions()
{
    const auto& descriptions = Document->Document().Fa.DodatkowyOpis;
    if (!descriptions.HasItems())
        return;
    const int last = descriptions.LastIndex();
    // Gives the raw pointer of the slot, which may be null, so both loops test it before use.
    const auto itemAt = [&](int i) { return descriptions.Items[static_cast<std::size_t>(i)]; };
    // One item with a line number is enough to add the column for all, and the scan stops at the
    // first one found. The header and the rows both follow this flag.
    bool numbered = false;
    for (int i = 0; i <= last && !numbered; ++i)
        numbered = itemAt(i) != nullptr && Present(itemAt(i)->NrWiersza);
    Append("<div class=\"section-containers-row\">");
    Append("<div class=\"table-container-left-ext\">");
    Append("<div class=\"section-container-header-table\">" + StrForRender("Dodatkowe opisy") + "</div>");
    Append("<table>");
    Append("<tr>");
    if (numbered)
        Append("<th class=\"cell-no\" style=\"width:14%\">" + StrForRender("Nr wiersza") + "</th>");
    Append("<th style=\"width:43%\">" + StrForRender("Klucz") + "</th>");
    Append("<th style=\"width:43%\" class=\"right-edge\">" + StrForRender("Wartość") + "</th>");
    Append("</tr>");
    for (int i = 0; i <= last; ++i) {
        const TKsefFa_KluczWartosc* item = itemAt(i);
        if (item == nullptr)
            continue;
        Append("<tr>");
        // When the column exists, an item without its own number gets a dash. With NrWiersza 3 on
        // the first item and none on the second, the cells read "3" and "-".
        if (numbered)
            Append(Cell("<td class=\"cell-no\">", Present(item->NrWiersza) ? TextOf(item->NrWiersza) : "-"));
        Append(Cell("<td>", TextOf(item->Klucz)));
        Append(Cell("<td>", TextOf(item->Wartosc)));
        Append("</tr>");
    }
    Append("</table>");
    Append("</div>");
    Append("</div>");
}

} // namespace Ksefvisualizer
