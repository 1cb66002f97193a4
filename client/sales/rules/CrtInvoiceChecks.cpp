/*
 * Builds the ordered list of questions and refusals that a correction raises before it is saved.
 * CrtInvoiceCheckFactsOf copies what is needed out of the correction, and FailingCrtInvoiceChecks
 * works on that copy alone, so the rules can be run on hand-made facts. The order of the pushes is
 * the order of the result, so moving a block changes what the user is asked first.
 */
#include "client/sales/rules/CrtInvoiceChecks.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"

#include <cctype>

namespace Clientsales {

namespace {

using Gxdataspace::TCrtInvoice;

// Ties one bit of the missing-data flags to its question and its warning. The table is walked from
// top to bottom, so a row's place sets its turn.
struct TPartyBlankCheck
{
    std::uint32_t bit;
    const char* promptKey;
    const char* warningKey;
};

// The order the window asks in: the corrected number, the recipient, the issuer; the items apart.
constexpr TPartyBlankCheck PartyBlankChecks[] = {
    {TCrtInvoice::MissingCorrectedNumber, "NoCorrectedSerialNoPrompt", "NoCorrectedSerialNoWarn"},
    {TCrtInvoice::MissingRecipientData, "PurchaserBlanksPrompt", "PurchaserBlanksWarn"},
    {TCrtInvoice::MissingIssuerData, "SellerBlanksPrompt", "SellerBlanksWarn"},
};

std::string LettersAndDigits(std::string_view text)
{
    std::string kept;
    for (const char c : text) {
        // The cast matters: isalnum is undefined for a negative char, which bytes outside ASCII
        // can be.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
            kept.push_back(c);
    }
    return kept;
}

// A missing party reads as a blank number, so the comparisons need no null checks of their own.
std::string NipOf(const Gxdataspace::TCustomer* party)
{
    return party != nullptr ? party->Prop<"nip">().GetValue() : std::string();
}

} // namespace

bool SameNip(std::string_view left, std::string_view right)
{
    // Letter case and a country prefix count: "PL123" differs from "123". Two blank numbers are
    // equal, so they raise no difference.
    return LettersAndDigits(left) == LettersAndDigits(right);
}

std::vector<Clientcommons::TDocumentCheck> FailingCrtInvoiceChecks(const TCrtInvoiceCheckFacts& facts)
{
    // Returns at once, so a refused save carries no further questions.
    if ((facts.missingDataFlags & Gxdataspace::TBasicDocument::MissingSerialNo) != 0)
        return {{Clientcommons::TCheckAnswer::Refuse, "", "ErrorNoSerialNo"}};
    std::vector<Clientcommons::TDocumentCheck> failing;
    for (const TPartyBlankCheck& blank : PartyBlankChecks) {
        if ((facts.missingDataFlags & blank.bit) != 0)
            failing.push_back({Clientcommons::TCheckAnswer::Gap, blank.promptKey, blank.warningKey});
    }
    // Blank item data matters just while the items are being corrected; otherwise the bit is
    // ignored.
    if (facts.adjustRecords && (facts.missingDataFlags & TCrtInvoice::MissingItemData) != 0)
        failing.push_back({Clientcommons::TCheckAnswer::Gap, "ProductsBlanksPrompt", "ProductsBlanksWarn"});
    // An empty number is skipped here, as a blank recipient is the business of the missing-data
    // bits above.
    if (facts.checkVatNumber && !facts.recipientNip.empty() &&
        !Velmocommons::IsValidVatEuNumber(facts.recipientNip))
        failing.push_back({Clientcommons::TCheckAnswer::Ask, "InvalidNIPPrompt", ""});
    // RR and legacy corrections skip both comparisons. The others compare a party just while its
    // own flag is set, the seller against the issuer and the purchaser against the recipient.
    const bool comparesParties = !facts.rrCorrection && !facts.legacyLayout;
    if (comparesParties && facts.adjustIssuer && !SameNip(facts.correctedSellerNip, facts.issuerNip))
        failing.push_back({Clientcommons::TCheckAnswer::Gap, "DiffIssuerNIPsPrompt", "DiffIssuerNIPsWarn"});
    if (comparesParties && facts.adjustRecipient && !SameNip(facts.correctedPurchaserNip, facts.recipientNip))
        failing.push_back({Clientcommons::TCheckAnswer::Gap, "DiffRecipientNIPsPrompt", "DiffRecipientNIPsWarn"});
    if (facts.changedTaxRates && !facts.duplicate)
        failing.push_back({Clientcommons::TCheckAnswer::Ask, "DifferentRatesWarn", ""});
    // The shared check yields a value just when it has something to ask, and it comes last.
    if (const auto basis = Clientdocuments::ExemptionBasisCheck(facts.exemptionBasis))
        failing.push_back(*basis);
    return failing;
}

TCrtInvoiceCheckFacts CrtInvoiceCheckFactsOf(const TCrtInvoice& correction)
{
    TCrtInvoiceCheckFacts facts;
    facts.missingDataFlags = correction.GetMissingDataFlags();
    facts.adjustRecords = correction.CrtData<"adjust_records">().GetValue();
    facts.checkVatNumber = correction.InvoiceData<"territoriality">().GetValue() == 0;
    facts.recipientNip = NipOf(correction.GetRecipient());
    facts.rrCorrection = correction.IsRrCorrection();
    facts.legacyLayout = correction.CrtData<"legacy_layout">().GetValue();
    facts.adjustIssuer = correction.CrtData<"adjust_issuer">().GetValue();
    facts.issuerNip = NipOf(correction.GetIssuer());
    facts.correctedSellerNip = NipOf(correction.GetCorrectedSeller());
    facts.adjustRecipient = correction.CrtData<"adjust_recipient">().GetValue();
    facts.correctedPurchaserNip = NipOf(correction.GetCorrectedPurchaser());
    const Gxdataspace::TCrtInvoiceRecordsList* records = correction.GetRecords();
    // A correction without a records list counts as having no changed rates.
    facts.changedTaxRates = records != nullptr && records->IsAnyVatRateChanged();
    facts.duplicate = correction.Header<"duplicate">().GetValue();
    facts.exemptionBasis = Clientdocuments::ExemptionBasisFactsOf(correction);
    // Clears the exempt mark for an RR correction after the shared reader has filled it in; the
    // order matters, as the line before overwrites the whole structure.
    facts.exemptionBasis.exemptSupply = facts.exemptionBasis.exemptSupply && !facts.rrCorrection;
    return facts;
}

} // namespace Clientsales
