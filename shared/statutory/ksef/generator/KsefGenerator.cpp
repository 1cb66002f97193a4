// The generator's entry, header, paths and messages, and the conditions its steps share.
#include "shared/statutory/ksef/generator/KsefGenerator.h"
#include "shared/statutory/ksef/generator/KsefCurrencyFacts.h"
#include "shared/statutory/ksef/generator/KsefDocumentCodes.h"
#include "shared/statutory/ksef/generator/KsefFaFilling.h"
#include "shared/statutory/ksef/generator/KsefRefusedValues.h"
#include "shared/statutory/ksef/generator/KsefRowSource.h"

#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"
#include "shared/xmlschema/values/XsdValue.h"

namespace KsefGenerator {

namespace {

using namespace Codes;

} // namespace

// The code source is held by reference and must outlive the generator. An empty clock is replaced
// with the current time; tests can pass a fixed one.
TKSeFGenerator::TKSeFGenerator(const TKsefCodeSource& codes, TKsefGeneratorSettings settings, TClock clock)
    : m_codes(codes), m_settings(std::move(settings)), m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] { return Velmocommons::Now(); };
}

TKSeFGenerator::~TKSeFGenerator() = default;

// Invoice must be set beforehand. The run first resets all that an earlier one left, then works
// out what kind of correction this is, and only then fills the tree, since the filling steps read
// those flags.
void TKSeFGenerator::Generate(std::unique_ptr<KsefFa_v3_0::TKsefFa>& document)
{
    document = std::make_unique<KsefFa_v3_0::TKsefFa>();
    document->Initialize();
    // The handler captures this generator and stays on the document, so no value may be set in the
    // document once the generator is gone.
    document->OnInvalidValue = [this](Xsd::TXsdValue& value, const std::string& text, bool& raise) {
        CollectValueError(value, text, raise);
    };
    Messages.clear();
    Breaches.clear();
    m_refused.Clear();
    // The totals belong to one invoice; without this reset RateTotals would return those of the
    // invoice generated before.
    m_rateTotals.reset();
    // Null for an invoice that is not a correction, so each later use of Correction tests it
    // first.
    Correction = dynamic_cast<const Gxdataspace::TCrtInvoice*>(Invoice);
    IsRRCorrection = Correction != nullptr && Correction->Corrected<"ci_type">().GetValue() == KindRr;
    IsRecipientCorrection =
        Correction != nullptr && Correction->CrtData<"adjust_recipient">().GetValue() && !IsRRCorrection;

    KsefFa_v3_0::TKsefFa_Faktura& root = document->Document();
    // Has to precede every filling step, because omitting afterwards would also drop optional
    // elements already filled.
    OmitOptional(root);
    // FA(3) has no kind for a VAT RR invoice nor for its correction: both go to the tax office in a
    // structure of their own.
    if (IsRRDocument()) {
        // The caller still gets a document here, one with nothing filled in, so the outcome has to
        // be read from Messages and Breaches, which both receive the text.
        Messages.push_back(IsRRCorrection ? RrCorrectionMessage() : RrInvoiceMessage());
        Breaches.push_back(Messages.back());
        return;
    }
    FillHeader(root);
    FillParties(root);
    FillInvoiceData(root);
    // Collected once and passed to both the annotations and the rows, so that the two work from
    // the same list.
    const std::vector<TRowSource> rows = RowSources();
    FillAmounts(root);
    FillAnnotations(root, rows);
    FillCorrection(root);
    FillPartialAdvances(root);
    FillFlagsAndDescriptions(root);
    FillAdvanceInvoices(root);
    FillRows(root, rows);
    FillPaymentsMade(root);
    FillPaymentTerms(root);
    FillBankAccounts(root);
    FillSettlements(root);
    FillOrder(root);
    FillFooter(root);
    Omit(root.Zalacznik);
    // Comes last, when the refusals of all the steps above have been collected.
    m_refused.LeaveOut(*document);
}

void TKSeFGenerator::FillHeader(KsefFa_v3_0::TKsefFa_Faktura& root)
{
    auto& header = root.Naglowek;
    SetDate(header.DataWytworzeniaFa, m_clock());
    SetNumber(header.WariantFormularza, 3);
    SetText(header.KodFormularza, "FA");
    SetText(header.SystemInfo, m_settings.ProductName + " " + m_settings.FileVersion);
}

// Starts at the parent, so the node's own name is not included, and the names run from the nearest
// ancestor up to the root.
void TKSeFGenerator::CollectPath(const Xsd::TXsdAtom& node, std::vector<std::string>& names) const
{
    for (const Xsd::TXsdAtom* atom = node.Parent; atom != nullptr; atom = atom->Parent)
        names.push_back(atom->Name);
}

std::string TKSeFGenerator::JoinPath(const std::vector<std::string>& names) const
{
    std::string path;
    // Reads the names backwards to put the root first: the list {B, A} becomes A::B::, and PathOf
    // then appends the node's own name after the last separator.
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        path += *name + "::";
    return path;
}

std::string TKSeFGenerator::PathOf(const Xsd::TXsdAtom& node) const
{
    std::vector<std::string> names;
    CollectPath(node, names);
    return JoinPath(names) + node.Name;
}

// Reached through the document's invalid-value event while a step is setting a value. The path is
// passed as a function, and raise is handed on by reference for the collector to decide.
void TKSeFGenerator::CollectValueError(Xsd::TXsdValue& value, const std::string& text, bool& raise)
{
    m_refused.Collect(
        value, text, raise, [this](const Xsd::TXsdAtom& node) { return PathOf(node); }, Messages, Breaches);
}

std::string TKSeFGenerator::LimitMessage(const std::string& path, int limit)
{
    return KsefLimitMessage(path, limit);
}

std::string TKSeFGenerator::RrInvoiceMessage()
{
    return "Faktura VAT RR nie może być wysłana w strukturze KSeF FA(3); nie utworzono dokumentu.";
}

std::string TKSeFGenerator::RrCorrectionMessage()
{
    return "Korekta faktury VAT RR nie może być wysłana w strukturze KSeF FA(3); nie utworzono dokumentu.";
}

std::string TKSeFGenerator::MissingExemptionBasisMessage(const std::string& path)
{
    return "Brak podstawy prawnej zwolnienia z podatku w polu \"" + path +
           "\" struktury KSeF: podaj ją w oknie faktury, przycisk \"Zaawansowane...\", pole \"Podstawa "
           "zwolnienia\".";
}

// Calculated on first use and kept until the next Generate, which discards it; a returned
// reference must not be held beyond that. The flag passed on tells whether the invoice is in a
// foreign currency recalculated into PLN.
const Gxdataspace::TRateTotalsTable& TKSeFGenerator::RateTotals()
{
    if (!m_rateTotals)
        m_rateTotals = Invoice->GetTotalsByRate(ForeignCurrencyWithPln());
    return *m_rateTotals;
}

std::uint32_t TKSeFGenerator::DocumentType() const
{
    return Invoice->Header<"document_type">().GetValue();
}

// True for a margin invoice and also for a correction whose corrected invoice was one, as the
// correction has a document kind of its own.
bool TKSeFGenerator::IsMarginInvoice() const
{
    return DocumentType() == KindMargin ||
           (Correction != nullptr && Correction->Corrected<"ci_type">().GetValue() == KindMargin);
}

bool TKSeFGenerator::IsMarginCorrection(bool requireProcedure) const
{
    if (Correction == nullptr || Correction->Corrected<"ci_type">().GetValue() != KindMargin)
        return false;
    // Without requireProcedure the corrected invoice's kind is enough; with it, the correction
    // must also name a margin procedure other than 0.
    return !requireProcedure || Correction->CrtData<"crt_margin_procedure">().GetValue() != 0;
}

bool TKSeFGenerator::ForeignCurrencyWithPln() const
{
    return IsForeignCurrencyWithPln(*Invoice);
}

bool TKSeFGenerator::IsRRDocument() const
{
    // Relies on IsRRCorrection, which Generate works out, so the answer holds only for the invoice
    // of the current run.
    return IsRRCorrection || DocumentType() == KindRr;
}

bool TKSeFGenerator::SellerPrefixApplies() const
{
    const std::uint32_t territoriality = Invoice->InvoiceData<"territoriality">().GetValue();
    // Each territoriality has one bit in the setting: a mask of 5 applies the prefix for 0 and 2
    // but not for 1. The range test comes first, since a shift by a number as wide as the type or
    // wider is undefined.
    return territoriality <= 2 && (m_settings.SellerAddKsefTaxpayerPrefix & (1u << territoriality)) != 0;
}

} // namespace KsefGenerator
