/*
 * Chooses the text key and amounts of the totals line, then turns them into display text in a
 * separate step. SummaryOf picks a part by grid mode and document facts, taking the sums from the
 * list and formatting them through Part with the currency suffix. SummaryText later looks the keys
 * up in the translations and fills in the amounts. An empty key means there is no such part, and
 * it yields empty text.
 */
#include "client/documents/itemsgrid/rules/GridSummary.h"

#include "client/documents/itemsgrid/rules/GridRowObjects.h"
#include "shared/datamodel/corrections/CrtRecordsListBase.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsListBase.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"
#include "shared/datamodel/receipts/GrossPricedRecordsList.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientdocuments {

using namespace Gxdataspace;
using M = TProductsGridMode;
using Velmocommons::Currency;

// The first entry with the id decides and null entries are skipped. An empty sign with the ISO
// code EUR gives " EUR"; the leading space lets callers append the suffix directly to an amount.
std::string CurrencySuffix(std::uint32_t currencyId, const std::vector<const TCurrency*>& currencies)
{
    for (const TCurrency* currency : currencies) {
        if (currency == nullptr || currency->GetId() != currencyId)
            continue;
        const std::string sign = currency->Prop<"sign">().GetValue();
        return " " + (sign.empty() ? currency->Prop<"iso">().GetValue() : sign);
    }
    return {};
}

namespace {

// The order of amounts is the order of the text's arguments, so it must match the translation
// behind the key. PartText hands over three at most.
TSummaryPart Part(const char* key, std::initializer_list<Currency> amounts, const std::string& suffix)
{
    TSummaryPart part{key, {}};
    for (const Currency amount : amounts)
        part.arguments.push_back(AmountText(amount) + suffix);
    return part;
}

// The totals are taken in one pass over the rows, however many of them the line shows.
TSummaryPart VatPart(const TRegularInvoiceRecordsListBase& list, const TDocumentFacts& facts, bool rrKind,
                     const std::string& suffix)
{
    const TLineAmounts totals = list.GetTotals();
    // Tested before the exemption, so an exempted document of this kind still shows net, gross and
    // VAT.
    if (rrKind)
        return Part("VatRRSummary", {totals.net, totals.gross, totals.vat}, suffix);
    if (facts.exempted)
        return Part("ExemptedVatSummary", {totals.gross}, suffix);
    return Part("VatSummary", {totals.net, totals.gross, totals.vat}, suffix);
}

TSummaryPart CorrectionPart(const TCrtRecordsListBase& list, const TDocumentFacts& facts, const std::string& suffix)
{
    const TLineAmounts totals = list.GetDifferenceTotals();
    // The exemption wins over the margin correction. Both show just the gross difference, but
    // under different keys.
    if (facts.exempted)
        return Part("ExemptedCrtSummary", {totals.gross}, suffix);
    if (facts.correctsMarginInvoice)
        return Part("MarginCrtSummary", {totals.gross}, suffix);
    return Part("CrtSummary", {totals.net, totals.gross, totals.vat}, suffix);
}

} // namespace

TSummaryLine SummaryOf(const Datacore::TBasicObjectList& list, TProductsGridMode mode, const TDocumentFacts& facts,
                       bool zeroRateShown, const std::string& suffix)
{
    TSummaryLine line;
    // Either cast gives null when the list is of another type. The cases below then leave the line
    // empty rather than fail on a list that does not fit the mode.
    const auto* vatRows = dynamic_cast<const TRegularInvoiceRecordsListBase*>(&list);
    const auto* grossRows = dynamic_cast<const TGrossPricedRecordsList*>(&list);
    switch (mode) {
    case M::Regular:
    case M::OrderSpecification:
        if (vatRows != nullptr)
            line.total = VatPart(*vatRows, facts,
                                 facts.kind == Protocol::Code(Protocol::TDocumentKind::VatRr), suffix);
        break;
    case M::Order:
        // Passing false keeps the document kind out of the choice, so an order gets either the
        // exempted or the ordinary VAT text.
        if (vatRows != nullptr)
            line.total = VatPart(*vatRows, facts, false, suffix);
        break;
    case M::FiscalReceipt:
        if (vatRows != nullptr) {
            const TLineAmounts totals = vatRows->GetTotals();
            // Two amounts here, gross before VAT, unlike the net, gross, VAT order of the other
            // VAT texts.
            line.total = Part("FiscalReceiptVatSummary", {totals.gross, totals.vat}, suffix);
        }
        break;
    case M::Receipt:
        if (grossRows != nullptr)
            line.total = Part("RcpSummary", {grossRows->GetGrossTotal()}, suffix);
        break;
    case M::Margin:
        if (grossRows != nullptr)
            line.total = Part("RcpSummary", {grossRows->GetGrossTotal()}, suffix);
        // Needs the margin list type itself, since the zero-rate total is asked of that class, and
        // is skipped when the box is off.
        if (const auto* margin = dynamic_cast<const TMarginInvoiceRecordsList*>(&list); margin && zeroRateShown)
            line.zeroRate = Part("ZeroRateSummary", {margin->GetZeroRateGrossTotal()}, suffix);
        break;
    case M::Correction:
        if (const auto* corrections = dynamic_cast<const TCrtRecordsListBase*>(&list))
            line.total = CorrectionPart(*corrections, facts, suffix);
        break;
    }
    return line;
}

namespace {

std::string PartText(const TSummaryPart& part)
{
    if (part.key.empty())
        return {};
    std::vector<std::string> arguments = part.arguments;
    // Pads a copy so that the three indexed reads below are valid, while the real count is still
    // passed on. One argument "5.00 EUR" becomes that text and two empty strings, with count 1.
    arguments.resize(3);
    std::string text = Velmocommons::GTL_LngStr("PRODUCTSGRIDFRAME", part.key,
                                  Velmocommons::GTL_StrArgsA(arguments[0], arguments[1], arguments[2]),
                                  static_cast<int>(part.arguments.size()));
    // Searching again from the same position ends because the replacement holds no bar. "a||b"
    // becomes a and b with five spaces between them.
    for (std::size_t at = text.find("||"); at != std::string::npos; at = text.find("||", at))
        text.replace(at, 2, "     ");
    return text;
}

} // namespace

std::string SummaryText(const TSummaryLine& line)
{
    std::string text = PartText(line.total);
    if (!line.zeroRate.key.empty())
        text += "\r\n" + PartText(line.zeroRate);
    return text;
}

} // namespace Clientdocuments
