// The generator's entry, the header, the parties, the invoice's dates, number and values, and what a
// correction says of the invoice it corrects.
#include "shared/statutory/ksef/rrgenerator/KsefRrGenerator.h"

#include "shared/statutory/ksef/generator/KsefCurrencyFacts.h"
#include "shared/statutory/ksef/generator/KsefDocumentCodes.h"
#include "shared/statutory/ksef/generator/KsefFaFilling.h"
#include "shared/statutory/ksef/generator/KsefPartyFilling.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/FloatToLiteral.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/statutory/farr/generated/KsefFaRr_v1_1.h"

namespace KsefGenerator {

using namespace KsefFaRr_v1_1;
using Gxdataspace::TCustomer;

namespace {

// A template because the supplier, the purchaser and their corrected counterparts are separate
// types that share the member DaneIdentyfikacyjne.
template <class TSubject> void FillIdentity(TSubject& subject, const TCustomer& party)
{
    // Separators go, so "526-587-76-35" is written as "5265877635"; letters stay.
    SetText(subject.DaneIdentyfikacyjne.NIP,
            Velmocommons::StripNonAlphanumericCopy(party.Prop<"nip">().GetValue()));
    SetText(subject.DaneIdentyfikacyjne.Nazwa, Trimmed(party.Prop<"name">().GetValue()));
}

// A party as it stands now, with its correspondence address and contacts, which FillCorrectedParty
// does not write.
template <class TSubject>
void FillParty(TSubject& subject, const TCustomer& party, const TKsefCodeSource& codes)
{
    FillIdentity(subject, party);
    FillPartyAddresses(subject.Adres, &subject.AdresKoresp, party, true, codes);
    FillContacts(subject.DaneKontaktowe, party);
}

// A party of the corrected invoice as it stood: who it is and where.
template <class TSubject>
void FillCorrectedParty(TSubject& subject, const TCustomer& party, const TKsefCodeSource& codes)
{
    FillIdentity(subject, party);
    // The null takes the place of the correspondence address. The cast gives it a pointer type,
    // which a bare nullptr does not have.
    FillPartyAddresses(subject.Adres, static_cast<decltype(&subject.Adres)>(nullptr), party, true, codes);
}

} // namespace

TKsefRrGenerator::TKsefRrGenerator(const TKsefCodeSource& codes, TKsefGeneratorSettings settings,
                                   TClock clock)
    : m_codes(codes), m_settings(std::move(settings)), m_clock(std::move(clock))
{
    // Tests the member, because the parameter has been moved from. Calling an empty std::function
    // would throw, so FillHeader relies on this default.
    if (!m_clock)
        m_clock = [] { return Velmocommons::Now(); };
}

// Resets what an earlier run left, decides which kind of invoice it has, then fills section by
// section. The kind must be settled before any Fill method runs, since they choose their source by
// m_rr and m_correction.
void TKsefRrGenerator::Generate(std::unique_ptr<TKsefFaRr>& document)
{
    document = std::make_unique<TKsefFaRr>();
    document->Initialize();
    // Set before the first value is written, so that a refusal is collected. The handler holds
    // this generator's address and may run only while the generator lives.
    document->OnInvalidValue = [this](Xsd::TXsdValue& value, const std::string& text, bool& raise) {
        m_refused.Collect(value, text, raise, KsefPathOf, Messages, Breaches);
    };
    Messages.clear();
    Breaches.clear();
    m_refused.Clear();
    // The cast gives null for another kind of document and also for a null Invoice, so both end in
    // the message below.
    m_rr = dynamic_cast<const Gxdataspace::TRRInvoice*>(Invoice);
    const auto* correction = dynamic_cast<const Gxdataspace::TCrtInvoice*>(Invoice);
    // A correction of some other invoice counts as none.
    m_correction = correction != nullptr && correction->IsRrCorrection() ? correction : nullptr;
    TKsefFaRr_Faktura& root = document->Document();
    OmitOptional(root);
    if (m_rr == nullptr && m_correction == nullptr) {
        // The caller still gets a document, initialised but without invoice data, and finds the
        // same text in both lists.
        Messages.push_back(NotRrMessage());
        Breaches.push_back(Messages.back());
        return;
    }
    FillHeader(root);
    FillParties(root);
    FillInvoiceData(root);
    // A correction writes its reference and changed rows but no settlement; the payment follows
    // for both kinds.
    if (m_correction != nullptr) {
        FillCorrection(root);
        FillCorrectionRows(root);
    } else {
        FillRows(root);
        FillSettlement(root);
    }
    FillPayment(root);
    // Comes last because any step above may have had values refused. An exception on the way skips
    // it.
    m_refused.LeaveOut(*document);
}

// May return null, which FillParties checks. Call it only once Generate has found one of the two
// kinds, as the correction is used without a test.
const TCustomer* TKsefRrGenerator::Farmer() const
{
    return m_rr != nullptr ? m_rr->GetSeller() : m_correction->GetRecipient();
}

// The roles cross between the kinds: the buyer purchases on the invoice but is the issuer of its
// correction.
const TCustomer* TKsefRrGenerator::Buyer() const
{
    return m_rr != nullptr ? m_rr->GetPurchaser() : m_correction->GetIssuer();
}

void TKsefRrGenerator::FillHeader(TKsefFaRr_Faktura& root)
{
    auto& header = root.Naglowek;
    SetDate(header.DataWytworzeniaFa, m_clock());
    SetNumber(header.WariantFormularza, 1);
    SetText(header.KodFormularza, "FA_RR");
    SetText(header.SystemInfo, m_settings.ProductName + " " + m_settings.FileVersion);
}

void TKsefRrGenerator::FillParties(TKsefFaRr_Faktura& root)
{
    // A missing party leaves its section unfilled and adds no message here.
    if (const TCustomer* farmer = Farmer())
        FillParty(root.Podmiot1, *farmer, m_codes);
    if (const TCustomer* buyer = Buyer()) {
        FillParty(root.Podmiot2, *buyer, m_codes);
        // Zero means that no status is stored, so nothing is written for it.
        if (const std::uint32_t status = buyer->Prop<"taxpayer_status">().GetValue(); status != 0)
            SetNumber(root.Podmiot2.StatusInfoPodatnika, status);
    }
}

void TKsefRrGenerator::FillInvoiceData(TKsefFaRr_Faktura& root)
{
    auto& rr = root.FakturaRR;
    const Gxdataspace::TBasicInvoice& invoice = *Invoice;
    const std::uint32_t stored = invoice.Header<"base_currency">().GetValue();
    // An invoice with no stored currency counts as one in złoty. The same number later picks the
    // currency's words, so the code and the amount in words agree.
    const std::uint32_t currency = stored == 0 ? Codes::PlnCurrency : stored;
    SetText(rr.KodWaluty, m_codes.CurrencyCode(currency));
    SetTrimmedOrOmit(rr.P_1M, invoice.Header<"place_of_issue">().GetValue());
    // The sale date comes from the invoice's own sale data or, for a correction, from the data
    // kept of the corrected invoice. Zero means no date and leaves the element out.
    if (const Velmocommons::TDateTime purchased =
            m_rr != nullptr ? m_rr->GetSaleDocumentData()->Prop<"date_of_sale">().GetValue()
                            : m_correction->Corrected<"ci_date_of_sale">().GetValue();
        purchased != 0)
        SetDate(rr.P_4A, purchased);
    SetDate(rr.P_4B, invoice.Header<"date_of_issue">().GetValue());
    SetText(rr.P_4C, invoice.Header<"serial_no">().GetValue());
    SetAmount(rr.P_11_1, invoice.GetNetTotal());
    SetAmount(rr.P_11_2, invoice.GetVatTotal());
    SetAmount(rr.P_12_1, invoice.GetGrossTotal());
    // The converted totals are written only for an invoice in a foreign currency that also has
    // amounts in złoty.
    if (IsForeignCurrencyWithPln(invoice)) {
        SetAmount(rr.P_11_1W, invoice.GetConvertedNetTotal());
        SetAmount(rr.P_11_2W, invoice.GetConvertedVatTotal());
        SetAmount(rr.P_12_1W, invoice.GetConvertedGrossTotal());
    }
    const std::optional<Velmocommons::TCurrencyData> words = m_codes.CurrencyWords(currency);
    // The pointer leads into the local optional above, which lives until the method ends; it is
    // null when the code source has no words for the currency.
    SetText(rr.P_12_2, Velmocommons::FloatToLiteral(invoice.GetGrossTotal(), words ? &*words : nullptr, 0));
    SetText(rr.RodzajFaktury, m_correction != nullptr ? "KOR_VAT_RR" : "VAT_RR");
}

// Runs only when m_correction is set. It names one corrected invoice, so only the first item of
// the list is filled.
void TKsefRrGenerator::FillCorrection(TKsefFaRr_Faktura& root)
{
    auto& correction = root.FakturaRR.Korekta;
    const Gxdataspace::TCrtInvoice& crt = *m_correction;
    SetTrimmedOrOmit(correction.PrzyczynaKorekty, crt.CrtData<"crt_reason">().GetValue());
    // Zero means that no mode was chosen.
    if (const std::uint32_t mode = crt.CrtData<"crt_mode">().GetValue(); mode != 0)
        SetNumber(correction.TypKorekty, mode);
    auto& corrected = Fresh(*correction.DaneFaKorygowanej.Item(0));
    SetDate(corrected.DataWystFaKorygowanej, crt.Corrected<"ci_date_of_issue">().GetValue());
    SetText(corrected.NrFaKorygowanej, crt.Corrected<"ci_serial_no">().GetValue());
    // The schema offers a choice here, so exactly one branch is chosen and marked with 1. Trimming
    // comes first: a number of blanks alone counts as missing and takes the NrKSeFN branch, while
    // a real one goes into the other branch with its text.
    if (const std::string ksefNo = Trimmed(crt.Corrected<"ci_ksef_no">().GetValue()); ksefNo.empty()) {
        Choose(corrected.NrKSeFN);
        SetNumber(corrected.NrKSeFN, 1);
    } else {
        Choose(corrected.NrKsefFaKorygowanejOpcje);
        SetNumber(corrected.NrKsefFaKorygowanejOpcje.NrKSeF, 1);
        SetText(corrected.NrKsefFaKorygowanejOpcje.NrKSeFFaKorygowanej, ksefNo);
    }
    SetTrimmedOrOmit(correction.NrFaKorygowany, crt.CrtData<"crt_serial_no">().GetValue());
    // The farmer is the recipient of the correction, so the recipient's flag marks the supplier.
    if (crt.CrtData<"adjust_recipient">().GetValue() && crt.GetCorrectedSeller() != nullptr)
        FillCorrectedParty(correction.Podmiot1K, *crt.GetCorrectedSeller(), m_codes);
    // The issuer of the correction is the buyer, as in Buyer(). A flag without stored data of the
    // corrected party writes nothing.
    if (crt.CrtData<"adjust_issuer">().GetValue() && crt.GetCorrectedPurchaser() != nullptr)
        FillCorrectedParty(correction.Podmiot2K, *crt.GetCorrectedPurchaser(), m_codes);
}

std::string TKsefRrGenerator::NotRrMessage()
{
    return "Struktura FA_RR(1) jest przeznaczona wyłącznie dla faktur VAT RR i ich korekt.";
}

// Tells the user two places to enter the class or quality, the invoice row or the goods
// dictionary; after the latter the goods must be picked again on the invoice. The path names the
// element left without a value.
std::string TKsefRrGenerator::MissingQualityMessage(const std::string& product, const std::string& path)
{
    return "Brak oznaczenia klasy lub jakości produktu \"" + product + "\" w polu \"" + path +
           "\" struktury KSeF: wpisz je w polu \"Dodatkowy opis / oznaczenie\" pozycji faktury (Alt+Enter "
           "w nazwie pozycji) lub towaru w słowniku towarów i wybierz towar ponownie.";
}

} // namespace KsefGenerator
