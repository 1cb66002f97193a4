/*
 * Decides whether an invoice lacks the legal basis of its VAT exemption, and writes an entered
 * basis back. The facts are first read from the invoice, then judged without it, so the decision
 * itself needs no document. A basis counts as complete, and is stored, by the same trimming of the
 * provision.
 */
#include "client/documents/options/ExemptionBasisCheck.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

namespace Clientdocuments {

namespace {

constexpr const char* Blanks = " \t\r\n";

std::string Trimmed(const std::string& text)
{
    // A text of blanks alone has no first character to keep and must leave here, before the length
    // is computed. For two spaces, ab and a space, first is 2, the last is 3 and the length is 2.
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

} // namespace

bool IsCompleteExemptionBasis(const TExemptionBasis& basis)
{
    // The default title 0 fails, so a basis nobody has filled in is incomplete.
    return basis.title >= 1 && basis.title <= 3 && !Trimmed(basis.provision).empty();
}

std::optional<Clientcommons::TDocumentCheck> ExemptionBasisCheck(const TExemptionBasisFacts& facts)
{
    if (!facts.exemptSupply || IsCompleteExemptionBasis(facts.basis))
        return std::nullopt;
    return MissingExemptionBasis;
}

TExemptionBasisFacts ExemptionBasisFactsOf(const Gxdataspace::TBasicInvoice& invoice)
{
    TExemptionBasisFacts facts;
    // The kind must allow an exemption first; after that either the flag for the whole invoice or
    // a single row at the exempt rate is enough.
    facts.exemptSupply =
        Gxdataspace::DocumentTypeAllowsExemption(invoice.Header<"document_type">().GetValue()) &&
        (invoice.InvoiceData<"exempted">().GetValue() || invoice.UsesVatRate(Velmocommons::VatRateExempt));
    facts.basis.title = invoice.InvoiceData<"exemption_title">().GetValue();
    facts.basis.provision = invoice.InvoiceData<"exemption_title_description">().GetValue();
    return facts;
}

void ApplyExemptionBasis(const TExemptionBasis& basis, Gxdataspace::TBasicInvoice& invoice)
{
    invoice.InvoiceData<"exemption_title">().SetValue(basis.title);
    invoice.InvoiceData<"exemption_title_description">().SetValue(Trimmed(basis.provision));
}

} // namespace Clientdocuments
