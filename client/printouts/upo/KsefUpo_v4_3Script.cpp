#include "client/printouts/upo/KsefUpo_v4_3Script.h"

#include "shared/printouts/markup/StrForRender.h"
#include "shared/foundation/dates/DateFormat.h"
#include "shared/statutory/ksef/model/KsefUpo_v4_3.h"

namespace Docoutput {

namespace {

// The receipt's moments as KSeF writes them, independent of the user's regional settings; a
// moment the receipt lacks (0) reads empty.
std::string UpoDateText(Velmocommons::TDateTime value)
{
    return value == 0 ? std::string() : Velmocommons::FormatDateTime("yyyy-mm-dd", value, {});
}

std::string UtcText(Velmocommons::TDateTime value)
{
    return value == 0 ? std::string() : Velmocommons::FormatDateTime("yyyy-mm-dd hh:nn:ss", value, {}) + " UTC";
}

} // namespace

TKsefUpo_v4_3Script::TKsefUpo_v4_3Script(const TSheetSizeSource& sheets) : TDocRendererScriptBase(sheets)
{
    FPageAutoDimensions = true;
    FPageAdjustPadding = true;
}

std::vector<std::pair<std::string, std::string>> TKsefUpo_v4_3Script::ReceiptRows(const Ksef::TKsefUpo_v4_3& upo)
{
    const auto& context = upo.Uwierzytelnienie.IdKontekstu;
    std::string contextKind;
    std::string contextId;
    if (!context.Nip.empty()) {
        contextKind = "NIP";
        contextId = context.Nip;
    } else if (!context.IdZlozonyVatUE.empty()) {
        contextKind = "NIP-VATUE";
        contextId = context.IdZlozonyVatUE;
    } else if (!context.IdWewnetrzny.empty()) {
        contextKind = "wewnętrzny";
        contextId = context.IdWewnetrzny;
    }
    const auto& document = upo.Dokument;
    return {
        {"Sesja", ""},
        {"Nazwa podmiotu przyjmującego:", upo.NazwaPodmiotuPrzyjmujacego},
        {"Numer referencyjny sesji:", upo.NumerReferencyjnySesji},
        {"Rodzaj kontekstu uwierzytelnienia:", contextKind},
        {"ID kontekstu uwierzytelnienia:", contextId},
        {"Skrót dokumentu uwierzytelniającego:", upo.Uwierzytelnienie.SkrotDokumentuUwierzytelniajacego},
        {"Nazwa struktury logicznej:", upo.NazwaStrukturyLogicznej},
        {"KodFormularza:", upo.KodFormularza},
        {"Dokument", ""},
        {"NIP sprzedawcy:", document.NipSprzedawcy},
        {"Numer KSeF dokumentu:", document.NumerKSeFDokumentu},
        {"Numer faktury:", document.NumerFaktury},
        {"Data wystawienia faktury:", UpoDateText(document.DataWystawieniaFaktury)},
        {"Data przesłania dokumentu:", UtcText(document.DataPrzeslaniaDokumentu)},
        {"Data nadania numeru KSeF:", UtcText(document.DataNadaniaNumeruKSeF)},
        {"Skrót dokumentu:", document.SkrotDokumentu},
        {"Tryb wysyłki:", document.TrybWysylki},
    };
}

void TKsefUpo_v4_3Script::Make(std::vector<std::string>& output)
{
    output.clear();
    FOutput = &output;
    SetMetrics();
    FTitle = Upo->Dokument.NumerKSeFDokumentu;
    GenerateHeader();
    WriteReceipt();
    GenerateFooter();
}

void TKsefUpo_v4_3Script::WriteReceipt()
{
    FOutput->push_back("<p fontsize=\"" + std::to_string(FBigFontSize) + "pt\" fontbold=\"on\" >" +
                       StrForRenderW("Urzędowe potwierdzenie odbioru faktury w Krajowym Systemie e-Faktur") + "</p>");
    FOutput->push_back("<table transparent=\"on\" border=\"0mm\" cellpadding-left=\"0ln\" cellpadding-right=\"0.15ln\" "
                       "cellpadding-top=\"0.5ln\" cellpadding-bottom=\"0.5ln\"><columns><col width=\"40%\" "
                       "textalign=\"left\" valign=\"middle\" /><col width=\"60%\" textalign=\"left\" "
                       "valign=\"middle\" /></columns>");
    for (const auto& [label, value] : ReceiptRows(*Upo)) {
        if (value.empty())
            FOutput->push_back("<trow><tcell colspan=\"2\"><text fontbold=\"on\">" + StrForRenderW(label) +
                               "</text></tcell></trow>");
        else
            FOutput->push_back("<trow><tcell>" + StrForRenderW(label) + "</tcell><tcell>" + StrForRenderW(value) +
                               "</tcell></trow>");
    }
    FOutput->push_back("</table>");
}

} // namespace Docoutput
