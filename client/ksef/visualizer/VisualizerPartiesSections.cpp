// The sections that open the page: the invoice header, the parties, the annotations and the
// correction data.
#include "client/ksef/visualizer/Ksef2InvoiceVisualizer.h"
#include "client/ksef/visualizer/VisualizerTree.h"

#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

namespace Ksefvisualizer {

using namespace KsefFa_v3_0;

namespace {

// Present and holding the value 1 (the "no" markers of the annotations).
bool PresentWithOne(const Xsd::TXsdElement& element)
{
    // Presence is tested first, so the value of an omitted element is never read; an absent marker
    // therefore gives false, the same as one holding another number.
    return Present(element) && element.Value->GetValue() == 1;
}

} // namespace

// Fills only the left half of one row. Each optional line is tested before it is written, so a
// missing element leaves no empty caption behind.
void TKsef2InvoiceVisualizer::WriteInvoiceHeader()
{
    const TKsefFa_FakturaFa& fa = Document->Document().Fa;
    OpenRow();
    OpenLeftSection("Faktura");
    if (!KsefNumber.empty())
        WriteKeyValue("Nr KSEF", KsefNumber, 0);
    for (const Xsd::TXsdElement* element : {&fa.P_1, &fa.P_1M, &fa.P_2})
        if (Present(*element))
            WriteValueLine(*element, 0);
    // P_6 and OkresFa are handled as alternatives: P_6 wins when chosen, otherwise whichever
    // bounds of the period are present are written, and with neither chosen no line appears.
    if (fa.P_6.Chosen) {
        WriteValueLine(fa.P_6, 0);
    } else if (fa.OkresFa.Chosen) {
        for (const Xsd::TXsdElement* bound : {&fa.OkresFa.P_6_Od, &fa.OkresFa.P_6_Do})
            if (Present(*bound))
                WriteValueLine(*bound, 0);
    }
    for (const Xsd::TXsdElement* element : {&fa.KodWaluty, &fa.RodzajFaktury})
        if (Present(*element))
            WriteValueLine(*element, 0);
    if (fa.WZ.HasItems()) {
        std::string notes;
        // The separator goes before every item but the first, so the values A, B and C give "A, B,
        // C" with no trailing comma.
        for (int i = 0; i < fa.WZ.Count(); ++i)
            notes += (i == 0 ? "" : ", ") + fa.WZ.ValueAt(i)->GetText();
        WriteKeyValue("Powiązane WZ", notes, 0);
    }
    CloseSection();
    CloseRow();
}

void TKsef2InvoiceVisualizer::WriteParties()
{
    const TKsefFa_Faktura& root = Document->Document();
    OpenRow();
    OpenLeftSection("Sprzedawca");
    // One collection splits the children in two: passed last it selects what goes inside the
    // strong tags, passed third it leaves those same children out of the plain listing. Using the
    // same object for both calls keeps a child from being printed twice or lost.
    const TXsdCollection seller{&root.Podmiot1.DaneIdentyfikacyjne, &root.Podmiot1.PrefiksPodatnika};
    Append("<strong>");
    WriteChildren(root.Podmiot1, 0, nullptr, &seller);
    Append("</strong>");
    WriteChildren(root.Podmiot1, 0, &seller, nullptr);
    CloseSection();
    if (Present(root.Podmiot2)) {
        OpenRightSection("Nabywca");
        const TXsdCollection buyer{&root.Podmiot2.DaneIdentyfikacyjne};
        Append("<strong>");
        WriteChildren(root.Podmiot2, 0, nullptr, &buyer);
        Append("</strong>");
        WriteChildren(root.Podmiot2, 0, &buyer, nullptr);
        CloseSection();
    }
    CloseRow();

    // Third parties stand two to a row, the odd one alone on the left.
    const int last = root.Podmiot3.LastIndex();
    // The column is 0 for left and 1 for right. With three parties at 0 to 2, party 0 opens a row,
    // party 1 closes it, and party 2 opens a second row that closes because it is the last index.
    int column = 0;
    for (int i = 0; i <= last; ++i) {
        const TKsefFa_FakturaPodmiot3* party = root.Podmiot3.Items[static_cast<std::size_t>(i)];
        // An empty slot is skipped before the column changes, so the next party takes the place it
        // would have had.
        if (party == nullptr)
            continue;
        if (column == 0)
            OpenRow();
        std::string title;
        if (party->Rola.Chosen)
            title = party->Rola.Value->EnumDescriptionOf(party->Rola.Value->GetValue());
        else if (party->RolaInna.Chosen)
            title = "Podmiot trzeci inny";
        if (column == 0)
            OpenLeftSection(title);
        else
            OpenRightSection(title);
        WriteChildren(*party, 0, nullptr, nullptr);
        CloseSection();
        if (i == last || column == 1)
            CloseRow();
        column = 1 - column;
    }

    if (root.PodmiotUpowazniony.HasItems()) {
        OpenRow();
        OpenLeftSection("Podmiot upoważniony");
        // A single section is written, from the last item of the list; HasItems above must hold
        // before that index is used.
        WriteChildren(*root.PodmiotUpowazniony.Items[static_cast<std::size_t>(root.PodmiotUpowazniony.LastIndex())], 0,
                      nullptr, nullptr);
        CloseSection();
        CloseRow();
    }
}

void TKsef2InvoiceVisualizer::WriteAnnotations()
{
    const TKsefFa_FakturaFa& fa = Document->Document().Fa;
    const TKsefFa_FakturaAdnotacje& notes = fa.Adnotacje;
    OpenRow();
    OpenLeftSection("Adnotacje");
    if (Present(notes)) {
        // These three groups are held back from the general listing because each is written below,
        // either as a "no" line or with its details.
        const TXsdCollection special{&notes.Zwolnienie, &notes.NoweSrodkiTransportu, &notes.PMarzy};
        WriteChildren(notes, 0, &special, nullptr);
        // Only the "no" answer is written here; when there are new means of transport, their
        // details go to the right section after this one closes.
        if (!Present(notes.NoweSrodkiTransportu) || PresentWithOne(notes.NoweSrodkiTransportu.P_22N))
            WriteYesNo("Nowe środki transportu", false, 0);
        if (!Present(notes.Zwolnienie) || PresentWithOne(notes.Zwolnienie.P_19N)) {
            WriteYesNo("Zwolnienie z podatku", false, 0);
        } else {
            const TXsdCollection exemption{&notes.Zwolnienie};
            WriteChildren(notes, 0, nullptr, &exemption);
        }
        if (!Present(notes.PMarzy) || PresentWithOne(notes.PMarzy.P_PMarzyN)) {
            WriteYesNo("Procedura marży", false, 0);
        } else {
            const TXsdCollection margin{&notes.PMarzy};
            WriteChildren(notes, 0, nullptr, &margin);
        }
    }
    // These elements belong to Fa itself, so they are written even when Adnotacje is absent.
    for (const Xsd::TXsdElement* element : {&fa.TP, &fa.FP, &fa.KursWalutyZ, &fa.ZwrotAkcyzy})
        if (Present(*element))
            WriteValueLine(*element, 0);
    CloseSection();
    // This repeats the test above in its opposite form: with P_22N equal to 1 the left side shows
    // "no" and this section is not opened.
    if (Present(notes) && Present(notes.NoweSrodkiTransportu) && !PresentWithOne(notes.NoweSrodkiTransportu.P_22N)) {
        OpenRightSection("Nowe środki transportu");
        WriteChildren(notes.NoweSrodkiTransportu, 0, nullptr, nullptr);
        CloseSection();
    }
    CloseRow();
}

void TKsef2InvoiceVisualizer::WriteCorrection()
{
    const TKsefFa_FakturaFa& fa = Document->Document().Fa;
    // The return comes before OpenRow, so an invoice without correction data gets no empty row.
    if (!Present(fa.Korekta))
        return;
    OpenRow();
    OpenLeftSection("Korekta");
    WriteChildren(fa.Korekta, 0, nullptr, nullptr);
    CloseSection();
    CloseRow();
}

} // namespace Ksefvisualizer
