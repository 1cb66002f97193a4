/*
 * Turns the added documents into the sales and purchase records that the register writer later
 * puts into rows; no XML is touched here. Collect makes one pass over the list: the document's
 * kind and territoriality choose a VAT qualification, and that qualification, the VAT rate and the
 * party's country pick the K_ columns that take the amounts. The helpers read one invoice and,
 * where needed, the list's settings, and change neither, so a list can be collected again under
 * other rules. Documents are taken in the order added, which fixes the row numbers.
 */
#include "shared/statutory/jpk/builders/JpkV7InvoicesList.h"
#include "shared/statutory/jpk/builders/JpkDocumentFacts.h"

#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <cctype>

namespace JpkBuilders {

namespace {

using Velmocommons::Currency;

using Gxdataspace::TBasicInvoice;
using Gxdataspace::TCustomer;
using Gxdataspace::TDailyReport;
using Gxdataspace::TSaleDocument;
using JpkFacts::HasPlnValues;
using JpkFacts::PlnCurrency;
using JpkFacts::Trim;

// Unscoped with std::uint32_t beneath, so the constants compare directly with the raw code from
// the document_type field. A code outside this list is not refused; it falls to the default
// branches below.
enum TKind : std::uint32_t {
    KindVat = Protocol::Code(Protocol::TDocumentKind::Vat),
    KindVatMp = Protocol::Code(Protocol::TDocumentKind::VatMp),
    KindVatRr = Protocol::Code(Protocol::TDocumentKind::VatRr),
    KindCorrection = Protocol::Code(Protocol::TDocumentKind::CorrectingInvoice),
    KindInternal = Protocol::Code(Protocol::TDocumentKind::Internal),
    KindMargin = Protocol::Code(Protocol::TDocumentKind::Margin),
    KindDaily = Protocol::Code(Protocol::TDocumentKind::DailyReport),
};

// Value 8192. Only the version 1 layout maps bit 13 of the procedures to a child (MPP); the later
// layouts have no entry for it, so there the bit has no effect.
constexpr std::uint32_t SplitPaymentBit = 1u << 13;

// Decides which set of totals is read. A PLN invoice gives false because its own totals already
// are in PLN; a EUR invoice with the recalculation flag gives true, and its converted totals must
// be used, or euro amounts would be added to PLN sums.
bool InPlnForms(const TBasicInvoice& invoice)
{
    return invoice.Header<"base_currency">().GetValue() != PlnCurrency &&
           invoice.Header<"recalc_between_currencies">().GetValue();
}

// The kinds whose qualification depends on territoriality; a correcting invoice goes the same way
// as an ordinary one.
bool IsVatKind(std::uint32_t kind)
{
    return kind == KindVat || kind == KindVatMp || kind == KindCorrection;
}

struct TVatItem
{
    Currency Net;
    Currency Vat;
    double Rate = 0;
};

// Returns the setting for the document's kind, or a value derived from the invoice when both the
// version's rules (automatic) and the matching Auto setting allow it; either one alone leaves the
// setting in force. Unknown kinds and territorialities end in VatQualificationNone.
std::int32_t Qualification(const TJpkV7InvoicesList& list, const TBasicInvoice& invoice, bool automatic)
{
    const std::uint32_t kind = invoice.Header<"document_type">().GetValue();
    if (IsVatKind(kind)) {
        switch (invoice.InvoiceData<"territoriality">().GetValue()) {
        case 0:
            return automatic && list.AutoDomesticVatQualification ? VatQualificationDomestic
                                                                  : list.DomesticVatQualification;
        case 1:
            if (automatic && list.AutoICVatQualification)
                return invoice.InvoiceData<"isg">().GetValue() ? VatQualificationWdt : VatQualificationAbroad;
            return list.ICVatQualification;
        case 2:
            // A transaction rate of exactly 0 marks an export; any other rate, such as 23, makes
            // it a supply abroad.
            if (automatic && list.AutoExportVatQualification)
                return invoice.InvoiceData<"export_transaction_rate">().GetValue() == 0
                           ? VatQualificationExport
                           : VatQualificationAbroad;
            return list.ExportVatQualification;
        default:
            return VatQualificationNone;
        }
    }
    switch (kind) {
    // These kinds take the domestic setting as it is, even with the Auto setting on. For a margin
    // invoice Collect does not use the result, as its gross goes to a field of its own.
    case KindMargin:
    case KindDaily:
        return list.DomesticVatQualification;
    case KindInternal:
        return list.InternalVatQualification;
    case KindVatRr:
        return list.RRVatQualification;
    default:
        return VatQualificationNone;
    }
}

std::vector<TVatItem> VatItems(const TBasicInvoice& invoice)
{
    // Chosen once for the whole invoice, so the net and VAT of an item cannot come from different
    // currencies. An invoice without rates gives an empty list and so no row.
    const bool pln = InPlnForms(invoice);
    std::vector<TVatItem> items;
    for (int i = 0; i < invoice.GetVatRateCount(); ++i) {
        const double rate = invoice.GetVatRate(i);
        items.push_back({pln ? invoice.GetConvertedNetTotalForRate(rate) : invoice.GetNetTotalForRate(rate),
                         pln ? invoice.GetConvertedVatTotalForRate(rate) : invoice.GetVatTotalForRate(rate),
                         rate});
    }
    return items;
}

// The recipient's number without anything but letters and digits, a leading country code split off.
TRegisterParty Party(const TBasicInvoice& invoice, std::uint32_t kind)
{
    TRegisterParty party;
    const TCustomer* recipient = invoice.GetRecipient();
    // The empty party returned here makes the writer omit the country code and write BRAK for both
    // number and name.
    if (recipient == nullptr || kind == KindDaily || invoice.Header<"undefined_recipient">().GetValue())
        return party;
    // Example: "DE 123-456" is reduced to DE123456 and split into DE and 123456, while "123-456"
    // keeps an empty country code. The test below 0x80 drops bytes outside ASCII, which some
    // locales count as letters.
    std::string number;
    for (const char c : recipient->Prop<"nip">().GetValue())
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
            number += c;
    if (number.size() >= 2 && std::isalpha(static_cast<unsigned char>(number[0])) &&
        std::isalpha(static_cast<unsigned char>(number[1]))) {
        party.CountryCode = number.substr(0, 2);
        number.erase(0, 2);
    }
    party.Number = number;
    party.Name = Trim(recipient->Prop<"name">().GetValue());
    return party;
}

// Returns 0 where the document has no date of sale, and the writer then leaves DataSprzedazy out.
// Corrections and VatRr documents give 0 without a look at their data, and so does a document
// whose cast fails.
Velmocommons::TDateTime DateOfSale(const TBasicInvoice& invoice, std::uint32_t kind)
{
    if (kind == KindDaily) {
        const auto* report = dynamic_cast<const TDailyReport*>(&invoice);
        const auto* date = report != nullptr ? report->GetDateOfSaleProperty() : nullptr;
        return date != nullptr ? date->GetValue() : 0;
    }
    if (kind != KindVat && kind != KindVatMp && kind != KindInternal && kind != KindMargin)
        return 0;
    const auto* sale = dynamic_cast<const TSaleDocument*>(&invoice);
    const auto* data = sale != nullptr ? sale->GetSaleDocumentData() : nullptr;
    return data != nullptr ? data->Prop<"date_of_sale">().GetValue() : 0;
}

// Sets one form by precedence: a number wins over the offline status, and that wins over the mark
// by kind. An internal document or daily report with neither gets DI.
TRegisterKsef KsefState(const TBasicInvoice& invoice, std::uint32_t kind)
{
    TRegisterKsef ksef;
    ksef.NrKSeF = Trim(invoice.InvoiceData<"ksef_no">().GetValue());
    if (!ksef.NrKSeF.empty())
        return ksef;
    if (invoice.KsefStatus() == Protocol::TKsefStatus::Offline)
        ksef.OFF = true;
    else if (kind == KindVat || kind == KindVatMp || kind == KindVatRr || kind == KindCorrection ||
             kind == KindMargin)
        ksef.BFK = true;
    else
        ksef.DI = true;
    return ksef;
}

std::string WewMark(const TJpkV7InvoicesList& list, std::uint32_t kind)
{
    return (kind == KindInternal && list.MarkInternalWew) || (kind == KindDaily && list.MarkDailyWew) ? "WEW"
                                                                                                      : "";
}

// A daily report sums up the sales of the cash registers: RO, unless the run marks it WEW. The
// purchase rows know no RO.
std::string SaleMark(const TJpkV7InvoicesList& list, std::uint32_t kind, bool fp)
{
    // FP comes first, so a daily report tied to a receipt is FP even when MarkDailyWew is set.
    if (fp)
        return "FP";
    if (kind == KindDaily && !list.MarkDailyWew)
        return "RO";
    return WewMark(list, kind);
}

// A VAT number prefixed by another member state's code names a VAT payer of that state.
bool FromMemberStateVatPayer(const TRegisterParty& party)
{
    // Party keeps the letters as typed, so a copy is upper-cased: "de" and "DE" must lead to the
    // same columns.
    std::string code = party.CountryCode;
    for (char& c : code)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Velmocommons::IsEuCountryCode(code) && code != "PL" && code != "GB" && code != "XI" && code != "EU";
}

} // namespace

void TJpkV7InvoicesList::Add(std::unique_ptr<Datacore::TBasicDataObject> document, bool fiscalReceipt)
{
    m_items.push_back({std::move(document), fiscalReceipt});
}

// The index must lie in 0..Count()-1. The list keeps ownership, so the pointer holds only as long
// as the list holds the document.
TBasicInvoice* TJpkV7InvoicesList::GetDocument(int index) const
{
    return dynamic_cast<TBasicInvoice*>(m_items[static_cast<std::size_t>(index)].Document.get());
}

TJpkV7Register TJpkV7InvoicesList::Collect(const TJpkV7BuildRules& rules) const
{
    TJpkV7Register result;
    // Nearly every document is a sale: one allocation instead of a copy of every record made so far
    // at each growth.
    result.Sales.reserve(static_cast<std::size_t>(Count()));
    for (int index = 0; index < Count(); ++index) {
        const TBasicInvoice* invoice = GetDocument(index);
        // A skipped document leaves no gap in the numbering, since row numbers come from the sizes
        // of the record vectors and not from index.
        if (invoice == nullptr || !HasPlnValues(*invoice))
            continue;
        const std::uint32_t kind = invoice->Header<"document_type">().GetValue();
        const bool fp = m_items[static_cast<std::size_t>(index)].FiscalReceipt && MarkFp;
        const std::int32_t qualification = Qualification(*this, *invoice, rules.AutomaticQualification);
        const TRegisterParty party = Party(*invoice, kind);
        const bool fromMemberStateVatPayer = FromMemberStateVatPayer(party);
        TRegisterSale sale;
        TRegisterPurchase purchase;
        bool saleWanted = false;
        bool purchaseWanted = false;
        // A margin invoice bypasses its rates: only the gross is kept, the K amounts stay zero and
        // neither tax total changes.
        if (kind == KindMargin) {
            sale.SprzedazVAT_Marza =
                InPlnForms(*invoice) ? invoice->GetConvertedGrossTotal() : invoice->GetGrossTotal();
            saleWanted = true;
        } else {
            const bool taxedByBuyer = rules.TaxedByBuyerInK12 &&
                                      invoice->InvoiceData<"territoriality">().GetValue() == 1 &&
                                      invoice->InvoiceData<"taxated_by_customer">().GetValue();
            for (const TVatItem& item : VatItems(*invoice)) {
                // A rate without columns under this qualification is passed over alone; the other
                // rates still count. If no rate has columns, the document gets no row.
                const auto columns = RegisterColumns(qualification, item.Rate, fromMemberStateVatPayer);
                if (!columns)
                    continue;
                // A domestic document gets a sales row even when its rate names no net column;
                // that net is then added nowhere.
                if (columns->SaleNet != 0 || qualification == VatQualificationDomestic) {
                    saleWanted = true;
                    if (columns->SaleNet != 0)
                        sale.K[static_cast<std::size_t>(columns->SaleNet)] += item.Net;
                    // K_12 repeats the net just added: 100.00 supplied abroad and taxed by the
                    // buyer stands in both columns.
                    if (qualification == VatQualificationAbroad && taxedByBuyer)
                        sale.K[12] += item.Net;
                    if (columns->SaleVat != 0) {
                        sale.K[static_cast<std::size_t>(columns->SaleVat)] += item.Vat;
                        // An FP document with 100.00 net and 23.00 VAT still shows 23.00 in its
                        // own row but leaves PodatekNalezny as it was.
                        if (!fp)
                            result.PodatekNalezny += item.Vat;
                    }
                }
                // Not an else branch: one rate may fill sales and purchase columns, and the
                // document then gets a row in each list. A purchase net column must come with a
                // VAT column, as PurchaseVat is used without a test of its own.
                if (columns->PurchaseNet != 0) {
                    purchaseWanted = true;
                    purchase.K[static_cast<std::size_t>(columns->PurchaseNet)] += item.Net;
                    purchase.K[static_cast<std::size_t>(columns->PurchaseVat)] += item.Vat;
                    result.PodatekNaliczony += item.Vat;
                }
            }
        }
        const TRegisterKsef ksef = rules.KsefState ? KsefState(*invoice, kind) : TRegisterKsef{};
        if (saleWanted) {
            sale.LpSprzedazy = static_cast<std::uint32_t>(result.Sales.size() + 1);
            sale.Party = party;
            sale.DowodSprzedazy = Trim(invoice->Header<"serial_no">().GetValue());
            sale.DataWystawienia = invoice->Header<"date_of_issue">().GetValue();
            sale.DataSprzedazy = DateOfSale(*invoice, kind);
            sale.ProductGroups = invoice->InvoiceData<"product_groups">().GetValue();
            sale.Procedures = invoice->InvoiceData<"procedures">().GetValue() |
                              (invoice->InvoiceData<"split_payment">().GetValue() ? SplitPaymentBit : 0);
            sale.TypDokumentu = SaleMark(*this, kind, fp);
            sale.Ksef = ksef;
            result.Sales.push_back(std::move(sale));
        }
        if (purchaseWanted) {
            purchase.LpZakupu = static_cast<std::uint32_t>(result.Purchases.size() + 1);
            purchase.Party = party;
            purchase.DowodZakupu = Trim(invoice->Header<"serial_no">().GetValue());
            purchase.DataZakupu = invoice->Header<"date_of_issue">().GetValue();
            // VatRr documents become VAT_RR, marked internal documents and daily reports WEW; for
            // the rest the text is empty and the writer omits the element.
            purchase.DokumentZakupu =
                kind == KindVatRr && WewMark(*this, kind).empty() ? "VAT_RR" : WewMark(*this, kind);
            purchase.Ksef = ksef;
            result.Purchases.push_back(std::move(purchase));
        }
    }
    return result;
}

} // namespace JpkBuilders
