// The JPK_FA builder of versions 1 to 4: one walk over the invoices, templated on the version's
// element classes; the version's differences are its traits, the elements only some versions have
// are asked for by their presence.
#include "shared/statutory/jpk/builders/JpkFaInvoicesList.h"
#include "shared/statutory/jpk/builders/JpkDocumentFacts.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/invoiceparts/InvoiceChainItem.h"
#include "shared/datamodel/invoices/OrderSpecificationItem.h"
#include "shared/datamodel/invoices/OrderSpecificationItemsList.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v1_0.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v2_0.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v3_0.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v4_0.h"
#include "shared/xmlschema/values/XsdValue.h"

#include <array>
#include <cctype>
#include <cmath>
#include <span>
#include <string>

namespace JpkBuilders {

namespace {

namespace Fa {

using Gxdataspace::Currencies;
using Gxdataspace::TBasicInvoice;
using Gxdataspace::TCrtInvoice;
using Gxdataspace::TCrtInvoiceRecord;
using Gxdataspace::TCrtSubrecord;
using Gxdataspace::TCurrency;
using Gxdataspace::TCustomer;
using Gxdataspace::TInvoiceChainItemsList;
using Gxdataspace::TMarginInvoice;
using Gxdataspace::TOrderSpecificationItemsList;
using Gxdataspace::TProduct;
using Gxdataspace::TProductQuantity;
using Gxdataspace::TRegInvoiceRecordBase;
using Gxdataspace::TSaleDocument;
using Gxdataspace::TStockManagingRecordBase;
using Gxdataspace::VatRateExempt;
using Gxdataspace::VatRateNotApplicable;
using Gxdataspace::VatRateUndefined;
using JpkFacts::HasPlnValues;
using JpkFacts::PlnCurrency;
using JpkFacts::RecalculatedIntoPln;
using JpkFacts::Trim;
using Velmocommons::Currency;
using Velmocommons::TMultiVar;

// These codes are compared with an invoice's document_type. Kinds not named here still get
// through: they are written like ordinary invoices, and InvoiceKindText decides what they are
// called in each version.
constexpr std::uint32_t KindVat = Protocol::Code(Protocol::TDocumentKind::Vat);
constexpr std::uint32_t KindVatMp = Protocol::Code(Protocol::TDocumentKind::VatMp);
constexpr std::uint32_t KindCorrection = Protocol::Code(Protocol::TDocumentKind::CorrectingInvoice);
constexpr std::uint32_t KindMargin = Protocol::Code(Protocol::TDocumentKind::Margin);
constexpr std::uint32_t GrossCalculation = 2;
constexpr std::uint32_t MixedCalculation = 3;
// Compared with order_specification_mode, not with the calculation mode, although it has the same
// number as MixedCalculation. The two must not be merged.
constexpr std::uint32_t NoOrderItems = 3;

// The structure version of a document root.
template <class TRoot> constexpr int VersionOf = 0;
// The number becomes a compile-time constant in FillJpkFa and WriteRows and the Version argument
// of FillInvoice. A root class without its own line here keeps the 0 of the primary template and
// is stopped by the static_assert in FillJpkFa.
template <> constexpr int VersionOf<JpkFa_v1_0::TJpkFa_JPK> = 1;
template <> constexpr int VersionOf<JpkFa_v2_0::TJpkFa_JPK> = 2;
template <> constexpr int VersionOf<JpkFa_v3_0::TJpkFa_JPK> = 3;
template <> constexpr int VersionOf<JpkFa_v4_0::TJpkFa_JPK> = 4;

// Where the amounts at one rate go: the index of the net element (P_13_1 to P_13_7) and of the VAT
// element (P_14_1 to P_14_5), -1 for none.
struct TRateBucket
{
    // Matched by exact equality with what GetVatRate returns, so the special rates (undefined,
    // "np", exempt) are looked up like any percentage.
    double Rate;
    int Net;
    int Vat;
};

// Version 1 puts the undefined rate and "np" into the fourth and fifth pair and knows no rate 4;
// from version 2 on the fourth pair is rate 4, with the undefined rate's net beside it.
constexpr TRateBucket RateBucketsV1[] = {{23, 0, 0}, {22, 0, 0}, {8, 1, 1},  {7, 1, 1},  {5, 2, 2},
                                         {VatRateUndefined, 3, 3}, {VatRateNotApplicable, 4, 4},
                                         {0, 5, -1}, {VatRateExempt, 6, -1}};
// Two rows may share a net index and differ in VAT. With 100.00 net and 4.00 VAT at rate 4 and
// 50.00 net at the undefined rate, Net[3] becomes 150.00 while Vat[3] stays 4.00. No row here
// points at VAT index 4, so the fifth VAT of version 2 comes out as zero.
constexpr TRateBucket RateBucketsV2[] = {{23, 0, 0}, {22, 0, 0}, {8, 1, 1},  {7, 1, 1},  {5, 2, 2},
                                         {4, 3, 3},  {VatRateUndefined, 3, -1}, {VatRateNotApplicable, 4, -1},
                                         {0, 5, -1}, {VatRateExempt, 6, -1}};

// The invoice kind of the file: version 1 calls documents of other kinds POZ, version 2 counts the
// final settlement of advances as an advance invoice too.
std::string InvoiceKindText(int version, std::uint32_t kind, std::uint32_t scope)
{
    // Tested before the scope, so a correction of an advance invoice is KOREKTA in every version
    // and not ZAL.
    if (kind == KindCorrection)
        return "KOREKTA";
    const bool invoice = kind == KindVat || kind == KindVatMp || kind == KindMargin;
    // Up to version 2, a document of another kind leaves here without its scope being looked at.
    // From version 3 on it goes through the scope test below, and such a document with the advance
    // scope is ZAL.
    if (version <= 2 && !invoice)
        return version == 1 ? "POZ" : "VAT";
    // The same final settlement is ZAL in version 2 and VAT in versions 1, 3 and 4.
    const bool advance =
        scope == TBasicInvoice::ScopeAdvance || (version == 2 && scope == TBasicInvoice::ScopeFinal);
    return advance ? "ZAL" : "VAT";
}

// Takes the code in either case, because the letters typed into a tax number are passed in as they
// stand.
bool IsEuCountryCode(const std::string& code)
{
    // Greece is here twice, since its tax numbers begin with EL while its ISO country code is GR;
    // XI is the prefix of Northern Ireland. PL belongs to the list too, so a Polish prefix is
    // split off like the others.
    static const std::array<const char*, 29> codes = {
        "AT", "BE", "BG", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "EL", "GR", "HR", "HU", "IE",
        "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "XI"};
    std::string upper;
    for (const char c : code)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const char* known : codes)
        if (upper == known)
            return true;
    return false;
}

// A tax number reduced to ASCII letters and digits, an EU country prefix split off in capitals.
struct TTaxNumber
{
    // Empty when the number does not begin with a listed country code.
    std::string Prefix;
    std::string Number;
};

// "pl 123-456-78-90" gives the prefix "PL" and the number "1234567890"; "123-456-78-90" gives an
// empty prefix and the same number.
TTaxNumber SplitTaxNumber(const std::string& nip)
{
    std::string kept;
    // The test below 0x80 comes first so that the bytes of UTF-8 letters are dropped whatever the
    // C locale says about them. The cast to unsigned char is needed because std::isalnum is
    // undefined for negative values.
    for (const char c : nip)
        if (static_cast<unsigned char>(c) < 0x80 && std::isalnum(static_cast<unsigned char>(c)))
            kept += c;
    // Separators are already gone here, so a prefix written as "P-L" or "PL " is recognised as
    // well. A text that is nothing but "PL" yields the prefix with an empty number, and the caller
    // has to test the two parts separately.
    if (kept.size() >= 2 && IsEuCountryCode(kept.substr(0, 2))) {
        std::string prefix = kept.substr(0, 2);
        for (char& c : prefix)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return {prefix, kept.substr(2)};
    }
    return {"", kept};
}

// Blank and repeated (after trimming) texts dropped, the rest joined by ';'.
std::string JoinDistinct(const std::vector<std::string>& texts)
{
    // Holds the trimmed forms, for comparing only. The first of several equal texts is the one
    // that stays, and the order of the input is kept: {"price", " price ", "", "quantity"} gives
    // "price;quantity".
    std::vector<std::string> kept;
    std::string joined;
    for (const std::string& text : texts) {
        const std::string trimmed = Trim(text);
        if (trimmed.empty())
            continue;
        bool repeated = false;
        for (const std::string& earlier : kept)
            repeated = repeated || earlier == trimmed;
        if (repeated)
            continue;
        kept.push_back(trimmed);
        joined += (joined.empty() ? "" : ";") + text;
    }
    // Empty when there was no text or all of them were blank. The reason for a correction tests
    // for that and writes a replacement.
    return joined;
}

// Version 1 writes no rate for the undefined rate and "np".
bool HasRateText(int version, double rate)
{
    // WriteRows leaves P_12 out when this is false. The exempt rate has a text in version 1 as
    // well, so it is not among the exceptions.
    return version > 1 || (rate != VatRateUndefined && rate != VatRateNotApplicable);
}

// The special rates are themselves stored as numbers, so they have to be caught before the
// conversion or they would be written as digits. An ordinary rate loses its fraction: 23.0 becomes
// "23" and 0 becomes "0".
std::string RateText(double rate)
{
    if (rate == VatRateExempt)
        return "zw";
    if (rate == VatRateUndefined)
        return "oo";
    if (rate == VatRateNotApplicable)
        return "np";
    return std::to_string(static_cast<long long>(std::trunc(rate)));
}

// Clearing Omitted matters as much as the value: callers first leave out a group of elements and
// then bring one back through this function, as FillInvoice does with P_19A to P_19C.
void SetText(Xsd::TXsdElement& element, const std::string& text)
{
    element.Omitted = false;
    element.Value->SetValue(TMultiVar(text));
}

void SetAmount(Xsd::TXsdElement& element, Currency amount)
{
    element.Omitted = false;
    element.Value->SetValue(TMultiVar(amount));
}

// Unlike the other setters this one leaves Omitted as it is. An optional flag needs it set
// separately, as is done for P_106E_3.
void SetFlag(Xsd::TXsdElement& element, bool value)
{
    element.Value->SetValue(TMultiVar(value));
}

void SetDate(Xsd::TXsdElement& element, Velmocommons::TDateTime date)
{
    element.Omitted = false;
    element.Value->SetValue(TMultiVar::FromDateTime(date));
}

// Marks the elements only; their values are not touched, and a later SetText, SetAmount or SetDate
// makes an element appear again.
void Omit(std::initializer_list<Xsd::TXsdElement*> elements)
{
    for (Xsd::TXsdElement* element : elements)
        element->Omitted = true;
}

std::string CurrencyCode(std::uint32_t id)
{
    // The cast of a null pointer is null, so an id that the dictionary does not find and an entry
    // of another class both end as an empty code.
    const auto* currency = dynamic_cast<const TCurrency*>(Currencies().FindById(id));
    return currency != nullptr ? currency->Prop<"iso">().GetValue() : std::string();
}

// The amounts of one invoice by the pairs of the file: net and VAT at the rates of each pair, the
// VAT also in PLN.
struct TRateBuckets
{
    // The indexes are those of TRateBucket: Net[0] goes to P_13_1 and Vat[0] to P_14_1.
    // FillInvoice relies on this order when it pairs the arrays with its lists of elements.
    std::array<Currency, 7> Net{};
    std::array<Currency, 5> Vat{};
    std::array<Currency, 5> VatPln{};
};

// Several rates may fall into one pair and are summed: 100.00 net at 23 and 50.00 net at 22 give
// Net[0] = 150.00. With inPln the converted totals are taken for Net and Vat.
TRateBuckets RateBuckets(int version, const TBasicInvoice& invoice, bool inPln)
{
    TRateBuckets buckets;
    const auto table = version == 1 ? std::span<const TRateBucket>(RateBucketsV1)
                                    : std::span<const TRateBucket>(RateBucketsV2);
    for (int i = 0; i < invoice.GetVatRateCount(); ++i) {
        const double rate = invoice.GetVatRate(i);
        for (const TRateBucket& bucket : table) {
            // A rate that has no row in the table adds to no pair. The invoice's gross total is
            // read separately for P_15 and does not depend on this match.
            if (bucket.Rate != rate)
                continue;
            if (bucket.Net >= 0)
                buckets.Net[static_cast<std::size_t>(bucket.Net)] +=
                    inPln ? invoice.GetConvertedNetTotalForRate(rate) : invoice.GetNetTotalForRate(rate);
            if (bucket.Vat >= 0) {
                const auto vat = static_cast<std::size_t>(bucket.Vat);
                buckets.Vat[vat] +=
                    inPln ? invoice.GetConvertedVatTotalForRate(rate) : invoice.GetVatTotalForRate(rate);
                // Taken from the converted totals whatever inPln says. The caller decides through
                // plnVat whether these sums are written.
                buckets.VatPln[vat] += invoice.GetConvertedVatTotalForRate(rate);
            }
        }
    }
    return buckets;
}

// Collected over the whole walk and written to the control elements at the end. The totals have to
// grow by exactly the amounts put into the elements, in the same currency.
struct TTotals
{
    std::uint32_t Invoices = 0;
    Currency InvoiceTotal;
    std::uint32_t Rows = 0;
    Currency RowTotal;
    std::uint32_t Orders = 0;
    Currency OrderTotal;
};

// Writes the head of one invoice into a freshly added element. Elements that only some versions
// have are guarded by "if constexpr (requires ...)", which drops the branch at compile time where
// the class lacks the member. Such a guard works only inside a template, where f depends on
// TFaktura.
template <int Version, class TFaktura>
void FillInvoice(TFaktura& f, const TBasicInvoice& invoice, bool inPln, bool plnVat)
{
    const std::uint32_t kind = invoice.Header<"document_type">().GetValue();
    const bool margin = kind == KindMargin;
    if constexpr (requires { f.KodWaluty; }) {
        const std::uint32_t currency = invoice.Header<"base_currency">().GetValue();
        // PLN is written directly and needs no entry in the currency dictionary.
        SetText(f.KodWaluty, currency == PlnCurrency ? std::string("PLN") : CurrencyCode(currency));
    }
    SetDate(f.P_1, invoice.Header<"date_of_issue">().GetValue());
    SetText(f.P_2A, Trim(invoice.Header<"serial_no">().GetValue()));

    const TCustomer* buyer = invoice.GetRecipient();
    const TCustomer* seller = invoice.GetIssuer();
    // Governs the name and address only. The buyer's tax number further down is written whenever
    // there is one, also on a simplified invoice.
    const bool namedBuyer = !invoice.Header<"undefined_recipient">().GetValue() &&
                            !invoice.InvoiceData<"simplified">().GetValue() && buyer != nullptr;
    for (auto [element, text] :
         {std::pair{&f.P_3A, namedBuyer ? Trim(buyer->Prop<"name">().GetValue()) : ""},
          std::pair{&f.P_3B, namedBuyer ? Trim(buyer->Prop<"address">().GetValue()) : ""}}) {
        if (text.empty())
            element->Omitted = true;
        else
            SetText(*element, text);
    }
    // The seller's name and address are set even when they are empty, whereas an empty name or
    // address of the buyer is left out.
    SetText(f.P_3C, seller != nullptr ? Trim(seller->Prop<"name">().GetValue()) : "");
    SetText(f.P_3D, seller != nullptr ? Trim(seller->Prop<"address">().GetValue()) : "");

    const TTaxNumber sellerNumber = SplitTaxNumber(seller != nullptr ? seller->Prop<"nip">().GetValue() : "");
    // The seller's prefix needs both the territoriality 1 and a prefix in the stored number. P_4B
    // gets the number without the prefix in either case.
    if (invoice.InvoiceData<"territoriality">().GetValue() == 1 && !sellerNumber.Prefix.empty())
        SetText(f.P_4A, sellerNumber.Prefix);
    else
        f.P_4A.Omitted = true;
    if (sellerNumber.Number.empty())
        f.P_4B.Omitted = true;
    else
        SetText(f.P_4B, sellerNumber.Number);
    const std::string buyerNip = buyer != nullptr ? buyer->Prop<"nip">().GetValue() : "";
    const TTaxNumber buyerNumber = SplitTaxNumber(Trim(buyerNip).empty() ? "" : buyerNip);
    if (buyerNumber.Prefix.empty())
        f.P_5A.Omitted = true;
    else
        SetText(f.P_5A, buyerNumber.Prefix);
    // Version 1 takes the number of a buyer of another member state for no NIP.
    const bool foreignBuyer = !buyerNumber.Prefix.empty() && buyerNumber.Prefix != "PL";
    // For a buyer's number "DE123456789", version 1 writes P_5A "DE" and no P_5B, while the later
    // versions write both. "PL" does not count as foreign, so P_5B is kept there in version 1 too.
    if (buyerNumber.Number.empty() || (Version == 1 && foreignBuyer))
        f.P_5B.Omitted = true;
    else
        SetText(f.P_5B, buyerNumber.Number);

    // A document that is not a sale document has no date of sale, and P_6 is then left out instead
    // of being filled with the date of issue.
    const auto* sale = dynamic_cast<const TSaleDocument*>(&invoice);
    const auto* saleData = sale != nullptr ? sale->GetSaleDocumentData() : nullptr;
    if (saleData == nullptr || (invoice.InvoiceData<"exempted">().GetValue() &&
                                invoice.InvoiceData<"legacy_exempted_dates">().GetValue())) {
        f.P_6.Omitted = true;
    } else {
        Velmocommons::TDateTime sold = saleData->Prop<"date_of_sale">().GetValue();
        // A continuous sale is dated with the last day of the month of its date: 10 February 2024
        // becomes 29 February 2024. If that day can't be encoded, the date of issue takes its
        // place.
        if (saleData->Prop<"continuous_sale">().GetValue()) {
            const Velmocommons::TDateParts parts = Velmocommons::DecodeDate(sold);
            const auto last = Velmocommons::TryEncodeDate(parts.year, parts.month,
                                                          Velmocommons::DaysInMonth(parts.year, parts.month));
            sold = last ? *last : invoice.Header<"date_of_issue">().GetValue();
        }
        SetDate(f.P_6, sold);
    }

    // The position in this list is the index in TRateBuckets::Net, and the same holds for the VAT
    // list below. Reordering either one would put amounts under the wrong rate.
    Xsd::TXsdElement* const net[7] = {&f.P_13_1, &f.P_13_2, &f.P_13_3, &f.P_13_4,
                                      &f.P_13_5, &f.P_13_6, &f.P_13_7};
    std::vector<Xsd::TXsdElement*> vat = {&f.P_14_1, &f.P_14_2, &f.P_14_3, &f.P_14_4};
    // The fifth VAT of versions 1 and 2 is that of "np" (none from version 2 on); version 4 has
    // the element for the OSS procedure, which these invoices do not use.
    if constexpr (Version <= 2)
        vat.push_back(&f.P_14_5);
    else if constexpr (requires { f.P_14_5; })
        f.P_14_5.Omitted = true;
    // A margin invoice shows no net or VAT amounts, so its totals by rate are not even asked for.
    // Its gross total still goes to P_15.
    const TRateBuckets buckets = margin ? TRateBuckets{} : RateBuckets(Version, invoice, inPln);
    for (std::size_t i = 0; i < 7; ++i) {
        if (margin)
            net[i]->Omitted = true;
        else
            SetAmount(*net[i], buckets.Net[i]);
    }
    // Runs over the list and not over the array, because the list has five elements in versions 1
    // and 2 and four in the later ones.
    for (std::size_t i = 0; i < vat.size(); ++i) {
        if (margin)
            vat[i]->Omitted = true;
        else
            SetAmount(*vat[i], buckets.Vat[i]);
    }
    if constexpr (requires { f.P_14_1W; }) {
        Xsd::TXsdElement* const vatPln[4] = {&f.P_14_1W, &f.P_14_2W, &f.P_14_3W, &f.P_14_4W};
        for (std::size_t i = 0; i < 4; ++i) {
            // plnVat implies that the invoice is written in a currency other than PLN, so these
            // amounts stand beside P_14_1 to P_14_4 as their PLN values and never repeat them.
            if (margin || !plnVat)
                vatPln[i]->Omitted = true;
            else
                SetAmount(*vatPln[i], buckets.VatPln[i]);
        }
    }
    // The same choice between the converted and the own gross total is made for InvoiceTotal in
    // FillJpkFa. The two must stay alike, or the control sum would differ from the sum of P_15.
    SetAmount(f.P_15, inPln ? invoice.GetConvertedGrossTotal() : invoice.GetGrossTotal());

    SetFlag(f.P_16, kind == KindVatMp);
    SetFlag(f.P_17, false);
    SetFlag(f.P_18, invoice.InvoiceData<"reverse_charge">().GetValue());
    if constexpr (requires { f.P_18A; })
        SetFlag(f.P_18A, invoice.InvoiceData<"split_payment">().GetValue());
    // An exempt row is an exempt supply whether or not the whole invoice is exempted.
    const bool exempted = invoice.InvoiceData<"exempted">().GetValue() || invoice.UsesVatRate(VatRateExempt);
    SetFlag(f.P_19, exempted);
    Xsd::TXsdElement* const titles[3] = {&f.P_19A, &f.P_19B, &f.P_19C};
    // All three are left out first and at most one is brought back, so two legal grounds can't
    // appear together.
    Omit({titles[0], titles[1], titles[2]});
    const std::uint32_t title = invoice.InvoiceData<"exemption_title">().GetValue();
    // Title 2 goes to titles[1], which is P_19B. With a title outside 1 to 3, P_19 stays true and
    // none of the three is written; the range test also guards the array index.
    if (exempted && title >= 1 && title <= 3) {
        const std::string description = invoice.InvoiceData<"exemption_title_description">().GetValue();
        SetText(*titles[title - 1], Trim(description).empty() ? "false" : description);
    }
    for (Xsd::TXsdElement* flag : {&f.P_20, &f.P_21, &f.P_23})
        SetFlag(*flag, false);
    if constexpr (requires { f.P_22; })
        SetFlag(f.P_22, false);
    // The details of flags that are false above. The flag P_22 is missing in some version while
    // its details exist in all of them, which is why only the flag is guarded.
    Omit({&f.P_20A, &f.P_20B, &f.P_21A, &f.P_21B, &f.P_21C, &f.P_22A, &f.P_22B, &f.P_22C});

    const auto* marginInvoice = dynamic_cast<const TMarginInvoice*>(&invoice);
    // Stays 0 for anything but a margin invoice, and 0 makes both margin flags false.
    const std::uint32_t procedure =
        margin && marginInvoice != nullptr
            ? marginInvoice->GetMarginInvoiceData()->Prop<"procedure">().GetValue()
            : 0;
    static const char* const procedures[] = {"procedura marży - towary używane",
                                             "procedura marży - dzieła sztuki",
                                             "procedura marży - przedmioty kolekcjonerskie i antyki"};
    SetFlag(f.P_106E_2, procedure == 1);
    // The bounds match the three texts above: procedure 3 takes procedures[1]. Another procedure
    // on the list needs its text and the upper bound changed together.
    const bool marginGoods = procedure >= 2 && procedure <= 4;
    SetFlag(f.P_106E_3, marginGoods);
    // Optional in versions 1 and 2: left out unless it is true.
    f.P_106E_3.Omitted = !marginGoods;
    if (marginGoods)
        SetText(f.P_106E_3A, procedures[procedure - 2]);
    else
        f.P_106E_3A.Omitted = true;

    const std::uint32_t scope = invoice.InvoiceData<"scope">().GetValue();
    SetText(f.RodzajFaktury, InvoiceKindText(Version, kind, scope));

    const auto* correction = dynamic_cast<const TCrtInvoice*>(&invoice);
    // Left out by default; only the version 1 branch below brings it back.
    f.OkresFaKorygowanej.Omitted = true;
    // Both tests are needed: the kind decides what the file calls the document, and the cast gives
    // access to the corrected invoice's data.
    if (kind == KindCorrection && correction != nullptr) {
        // The correction's own reason first, then the titles of its items.
        std::vector<std::string> reasons = {correction->CrtData<"crt_reason">().GetValue()};
        const auto* records = correction->GetRecords();
        for (int i = 0; i < records->GetItemCount(); ++i) {
            const auto* record = dynamic_cast<const TCrtInvoiceRecord*>(records->GetItem(i));
            if (record != nullptr && record->IsNotDeleted())
                reasons.push_back(record->Prop<"title">().GetValue());
        }
        const std::string joined = JoinDistinct(reasons);
        // With no usable reason the text "false" is written, so the element is present with a
        // value on every correction.
        SetText(f.PrzyczynaKorekty, joined.empty() ? "false" : joined);
        SetText(f.NrFaKorygowanej, correction->Corrected<"ci_serial_no">().GetValue());
        // Version 1 asks for the corrected period, which the correction does not know.
        if constexpr (Version == 1)
            SetText(f.OkresFaKorygowanej, "false");
    } else {
        Omit({&f.PrzyczynaKorekty, &f.NrFaKorygowanej});
    }

    if constexpr (requires { f.ZALZaplata; }) {
        // Advance invoices alone carry the payment and its tax. The final settlement, although
        // called ZAL in version 2, leaves both out.
        if (scope == TBasicInvoice::ScopeAdvance) {
            SetAmount(f.ZALZaplata, inPln ? invoice.GetConvertedGrossTotal() : invoice.GetGrossTotal());
            SetAmount(f.ZALPodatek, inPln ? invoice.GetConvertedVatTotal() : invoice.GetVatTotal());
        } else {
            Omit({&f.ZALZaplata, &f.ZALPodatek});
        }
    }

    if constexpr (requires { f.NrFaZaliczkowej; }) {
        f.NrFaZaliczkowej.Omitted = true;
        const TInvoiceChainItemsList* chain = invoice.GetInvoiceChainItems();
        // Lists the advance invoices that a final one settles. A chain mode of 3 suppresses the
        // list, and so does a chain whose items are all deleted.
        if (scope == TBasicInvoice::ScopeFinal && invoice.InvoiceData<"invoice_chain_mode">().GetValue() != 3 &&
            chain != nullptr) {
            std::vector<std::string> numbers;
            for (int i = 0; i < chain->GetItemCount(); ++i)
                if (chain->GetItem(i)->IsNotDeleted())
                    numbers.push_back(chain->GetItem(i)->Prop<"seq_no">().GetValue());
            // Only blank numbers give an empty text, which the text type refuses with a report line.
            if (!numbers.empty())
                SetText(f.NrFaZaliczkowej, JoinDistinct(numbers));
        }
    }
}

template <class TRoot> void WriteOrder(TRoot& root, const TBasicInvoice& invoice, bool inPln, TTotals& totals)
{
    // Every reason to skip is tested before AddItem, so a skipped invoice leaves no empty order
    // behind and does not count in totals.Orders.
    const TOrderSpecificationItemsList* items = invoice.GetOrderSpecificationItems();
    // The file's orders are those of advance invoices; a correction of one carries its order for
    // its FA(3) form only.
    if (invoice.InvoiceData<"scope">().GetValue() != TBasicInvoice::ScopeAdvance ||
        invoice.Header<"document_type">().GetValue() == KindCorrection ||
        invoice.InvoiceData<"order_specification_mode">().GetValue() == NoOrderItems || items == nullptr ||
        items->CountNotDeleted() == 0)
        return;
    const std::uint32_t mode = invoice.GetCalculationModeProperty()->GetValue();
    const bool margin = invoice.Header<"document_type">().GetValue() == KindMargin;
    auto& order = root.Zamowienie.AddItem();
    ++totals.Orders;
    SetText(order.P_2AZ, invoice.Header<"serial_no">().GetValue());
    // One value serves both the element and the control sum, which keeps them equal.
    const Currency value = inPln ? items->GetConvertedGrossTotal() : items->GetGrossTotal();
    SetAmount(order.WartoscZamowienia, value);
    totals.OrderTotal += value;
    for (int i = 0; i < items->GetItemCount(); ++i) {
        const auto* item = dynamic_cast<const TRegInvoiceRecordBase*>(items->GetItem(i));
        if (item == nullptr || !item->IsNotDeleted())
            continue;
        auto& row = order.ZamowienieWiersz.AddItem();
        const TProduct& product = *item->GetProduct();
        SetText(row.P_7Z, product.Prop<"name">().GetValue());
        SetText(row.P_8AZ, product.Prop<"unit_type">().GetValue());
        row.P_8BZ.Value->SetValue(TMultiVar(item->GetQuantityObject()->Prop<"value">().GetValue()));
        // In the gross mode and on margin invoices a row gives its name, unit and quantity but no
        // net price or value. The mixed mode counts as priced and adds the VAT below.
        const bool priced = mode != GrossCalculation && !margin;
        if (priced) {
            SetAmount(row.P_9AZ,
                      inPln ? item->GetConvertedNetPrice() : product.Prop<"net_price">().GetValue());
            SetAmount(row.P_11NettoZ, inPln ? item->GetConvertedNetValue() : item->GetNetValue());
        } else {
            Omit({&row.P_9AZ, &row.P_11NettoZ});
        }
        // Version 3 asked for it in the net mode too, where a row knows no VAT and would state 0.00.
        if (mode == MixedCalculation && !margin)
            SetAmount(row.P_11VatZ, inPln ? item->GetConvertedVatValue() : item->GetVatValue());
        else
            row.P_11VatZ.Omitted = true;
        if (margin)
            row.P_12Z.Omitted = true;
        else
            SetText(row.P_12Z, RateText(product.Prop<"tax_rate">().GetValue()));
        if constexpr (requires { row.P_12Z_XII; })
            row.P_12Z_XII.Omitted = true;
    }
}

// Adds one row for each record that is not deleted and links it to its invoice by the serial
// number, since all rows of the file lie in one list beside the invoices.
template <class TRoot> void WriteRows(TRoot& root, const TBasicInvoice& invoice, bool inPln, TTotals& totals)
{
    constexpr int version = VersionOf<TRoot>;
    const Datacore::TBasicObjectList* records = invoice.GetRecords();
    if (records == nullptr)
        return;
    const std::string number = invoice.Header<"serial_no">().GetValue();
    const bool simplified = invoice.InvoiceData<"simplified">().GetValue();
    const bool margin = invoice.Header<"document_type">().GetValue() == KindMargin;
    const bool gross = invoice.GetCalculationModeProperty()->GetValue() == GrossCalculation;
    for (int i = 0; i < records->GetItemCount(); ++i) {
        const Datacore::TBasicDataObject* record = records->GetItem(i);
        if (record == nullptr || !record->IsNotDeleted())
            continue;
        // The casts sort out what the record can offer: a correction's record has a state before
        // and after, the other kinds are read directly. Where there is an "after" state it takes
        // precedence for the product, the quantity and the prices.
        const auto* corrected = dynamic_cast<const TCrtInvoiceRecord*>(record);
        const auto* regular = dynamic_cast<const TRegInvoiceRecordBase*>(record);
        const auto* stock = dynamic_cast<const TStockManagingRecordBase*>(record);
        const TCrtSubrecord* after = corrected != nullptr ? corrected->GetAfter() : nullptr;
        const TCrtSubrecord* before = corrected != nullptr ? corrected->GetBefore() : nullptr;
        const TProduct* product = after != nullptr   ? after->GetProduct()
                                  : stock != nullptr ? stock->GetProduct()
                                                     : nullptr;
        const TProductQuantity* quantity = after != nullptr   ? after->GetQuantityObject()
                                           : stock != nullptr ? stock->GetQuantityObject()
                                                              : nullptr;
        // Counted for unpriced rows as well, so the number of rows matches the elements while
        // RowTotal covers only those with a net value.
        ++totals.Rows;
        auto& row = root.FakturaWiersz.AddItem();
        SetText(row.P_2B, number);
        SetText(row.P_7, corrected != nullptr ? corrected->Prop<"name">().GetValue()
                         : product != nullptr ? product->Prop<"name">().GetValue()
                                              : "");
        // Unit and quantity go together. The quantity is read from the same object as the product,
        // so the product's presence is what is tested here.
        if (simplified || product == nullptr) {
            Omit({&row.P_8A, &row.P_8B});
        } else {
            SetText(row.P_8A, product->Prop<"unit_type">().GetValue());
            row.P_8B.Value->SetValue(TMultiVar(quantity->Prop<"value">().GetValue()));
        }
        const bool priced = !simplified && !margin;
        Currency unitNet, unitGross, netValue, grossValue;
        if (after != nullptr) {
            unitNet = inPln ? after->GetConvertedNetUnitPrice() : after->GetNetPriceAfterDiscount();
            unitGross = inPln ? after->GetConvertedGrossUnitPrice() : after->GetGrossPriceAfterDiscount();
            // A corrected row states the change in value, while its unit price is the one after
            // the correction. A net value going from 50.00 to 40.00 gives -10.00, which also
            // lowers RowTotal.
            netValue = inPln ? after->GetConvertedNetValue() - before->GetConvertedNetValue()
                             : after->Prop<"net_value">().GetValue() - before->Prop<"net_value">().GetValue();
            grossValue =
                inPln ? after->GetConvertedGrossValue() - before->GetConvertedGrossValue()
                      : after->Prop<"gross_value">().GetValue() - before->Prop<"gross_value">().GetValue();
        } else if (regular != nullptr) {
            unitNet = inPln ? regular->GetConvertedNetUnitPrice() : regular->GetNetPriceAfterDiscount();
            unitGross = inPln ? regular->GetConvertedGrossUnitPrice() : regular->GetGrossPriceAfterDiscount();
            netValue = inPln ? regular->GetConvertedNetValue() : regular->GetNetValue();
            grossValue = inPln ? regular->GetConvertedGrossValue() : regular->GetGrossValue();
        }
        // Net and gross amounts exclude each other: the gross mode fills P_9B and P_11A, the other
        // modes P_9A and P_11. Only P_11 enters the control sum of the rows, so a gross invoice
        // adds to the count but not to the value.
        if (priced && !gross) {
            SetAmount(row.P_9A, unitNet);
            SetAmount(row.P_11, netValue);
            totals.RowTotal += netValue;
        } else {
            Omit({&row.P_9A, &row.P_11});
        }
        if (priced && gross) {
            SetAmount(row.P_9B, unitGross);
            SetAmount(row.P_11A, grossValue);
        } else {
            Omit({&row.P_9B, &row.P_11A});
        }
        if (priced)
            row.P_10.Value->SetValue(TMultiVar(0));
        else
            row.P_10.Omitted = true;
        // The 0 for a missing product is never written, because the next test leaves P_12 out in
        // that case.
        const double rate = product != nullptr ? product->Prop<"tax_rate">().GetValue() : 0;
        if (margin || product == nullptr || !HasRateText(version, rate))
            row.P_12.Omitted = true;
        else
            SetText(row.P_12, RateText(rate));
        if constexpr (requires { row.P_12_XII; })
            row.P_12_XII.Omitted = true;
    }
}

// Adds to whatever the root already holds, while the control elements get the totals of this walk
// alone. The root therefore has to come in without invoices, rows or orders.
template <class TRoot> void FillJpkFa(const TJpkFaInvoicesList& list, TRoot& root)
{
    constexpr int version = VersionOf<TRoot>;
    static_assert(version != 0, "a JPK_FA document root");
    TTotals totals;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const TBasicInvoice* invoice = list.GetInvoice(i);
        // Null stands for a document in the list that is not an invoice. Such documents and
        // deleted ones are passed over without being counted.
        if (invoice == nullptr || !invoice->IsNotDeleted())
            continue;
        // With PlnOnly set, CurrencyId is not looked at. Otherwise 0 admits all currencies, and
        // any other id admits only invoices issued in that currency.
        if (list.PlnOnly
                ? !HasPlnValues(*invoice)
                : list.CurrencyId != 0 && invoice->Header<"base_currency">().GetValue() != list.CurrencyId)
            continue;
        ++totals.Invoices;
        // From version 3 on each invoice names its currency and is written in it, its VAT also in
        // PLN; versions 1 and 2 name one currency for the file (PLN in the PLN scope) and convert.
        const bool inPln = version <= 2 && list.PlnOnly && RecalculatedIntoPln(*invoice);
        // An invoice in EUR recalculated into PLN gets true here in version 3, where inPln can't
        // be true. In version 2 with PlnOnly it is converted as a whole and gets false.
        const bool plnVat = !inPln && invoice->Header<"base_currency">().GetValue() != PlnCurrency &&
                            RecalculatedIntoPln(*invoice);
        // Called before the invoice is written, and only for those that passed the filters, so a
        // progress count based on it can end below GetItemCount().
        if (list.OnCurrentDocument)
            list.OnCurrentDocument(list, *invoice);
        auto& f = root.Faktura.AddItem();
        FillInvoice<version>(f, *invoice, inPln, plnVat);
        totals.InvoiceTotal += inPln ? invoice->GetConvertedGrossTotal() : invoice->GetGrossTotal();
        if constexpr (requires { root.Zamowienie; })
            WriteOrder(root, *invoice, inPln, totals);
        WriteRows(root, *invoice, inPln, totals);
    }
    root.FakturaCtrl.LiczbaFaktur.Value->SetValue(TMultiVar(totals.Invoices));
    root.FakturaCtrl.WartoscFaktur.Value->SetValue(TMultiVar(totals.InvoiceTotal));
    root.FakturaWierszCtrl.LiczbaWierszyFaktur.Value->SetValue(TMultiVar(totals.Rows));
    root.FakturaWierszCtrl.WartoscWierszyFaktur.Value->SetValue(TMultiVar(totals.RowTotal));
    if constexpr (requires { root.ZamowienieCtrl; }) {
        // Without orders the control element disappears together with its count and value, which
        // are then not set at all.
        root.ZamowienieCtrl.Omitted = totals.Orders == 0;
        if (totals.Orders != 0) {
            root.ZamowienieCtrl.LiczbaZamowien.Value->SetValue(TMultiVar(totals.Orders));
            root.ZamowienieCtrl.WartoscZamowien.Value->SetValue(TMultiVar(totals.OrderTotal));
        }
    }
}

} // namespace Fa

} // namespace

// Takes ownership. Any kind of document may be added, null included, since the sorting out happens
// when the list is walked.
void TJpkFaInvoicesList::Add(std::unique_ptr<Datacore::TBasicDataObject> document)
{
    m_items.push_back(std::move(document));
}

// The pointer stays owned by the list. The index must lie between 0 and GetItemCount() - 1, as it
// is not checked here; a null result means that the document at that place is not an invoice.
Gxdataspace::TBasicInvoice* TJpkFaInvoicesList::GetInvoice(int index) const
{
    return dynamic_cast<Gxdataspace::TBasicInvoice*>(m_items[static_cast<std::size_t>(index)].get());
}

// The type of the root selects the version; the walk itself is the same template for all four.
void TJpkFaInvoicesList::FillJpkFa_v1_0(JpkFa_v1_0::TJpkFa_JPK& root) const
{
    Fa::FillJpkFa(*this, root);
}

void TJpkFaInvoicesList::FillJpkFa_v2_0(JpkFa_v2_0::TJpkFa_JPK& root) const
{
    Fa::FillJpkFa(*this, root);
}

// From this version on, PlnOnly still selects the invoices but no longer converts them: their
// amounts stay in the currency they were issued in.
void TJpkFaInvoicesList::FillJpkFa_v3_0(JpkFa_v3_0::TJpkFa_JPK& root) const
{
    Fa::FillJpkFa(*this, root);
}

void TJpkFaInvoicesList::FillJpkFa_v4_0(JpkFa_v4_0::TJpkFa_JPK& root) const
{
    Fa::FillJpkFa(*this, root);
}

} // namespace JpkBuilders
