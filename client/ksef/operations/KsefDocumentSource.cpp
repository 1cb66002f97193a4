/*
 * Turns an invoice into its KSeF document, with one generator for VAT RR invoices and their
 * corrections and another for the rest. Generate and KsefFormCodeOf both decide through
 * IsRrDocument, so the form code always matches the kind of document generated; a new RR type has
 * to be recognised there. The chosen generator then goes through one shared template, which packs
 * its document, XML text, messages and breaches into a single result.
 */
#include "client/ksef/operations/KsefDocumentSource.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"
#include "shared/statutory/farr/generated/KsefFaRr_v1_1.h"
#include "shared/statutory/ksef/generator/KsefGenerator.h"
#include "shared/statutory/ksef/rrgenerator/KsefRrGenerator.h"
#include "shared/xmlschema/tree/XmlLineList.h"

namespace Ksef2operations {

namespace {

// The generator's document, its bytes and its messages.
template <class TDocument, class TGenerator> TKsefGeneratedInvoice Generated(TGenerator& generator)
{
    std::unique_ptr<TDocument> document;
    generator.Generate(document);
    TKsefGeneratedInvoice generated;
    Xsd::TXmlLineList lines;
    document->RootDocument->WriteXml(lines);
    generated.Xml = lines.TakeText();
    generated.Messages = generator.Messages;
    generated.Breaches = generator.Breaches;
    // Moved only after WriteXml has run, because the local pointer is null from here on.
    generated.Document = std::move(document);
    return generated;
}

// A VAT RR invoice or a correction of one.
bool IsRrDocument(const Gxdataspace::TBasicInvoice& invoice)
{
    // A pointer dynamic_cast gives null for another type instead of throwing. A correction's type
    // alone does not settle the question, so the correction is asked itself.
    if (dynamic_cast<const Gxdataspace::TRRInvoice*>(&invoice) != nullptr)
        return true;
    const auto* correction = dynamic_cast<const Gxdataspace::TCrtInvoice*>(&invoice);
    return correction != nullptr && correction->IsRrCorrection();
}

} // namespace

Ksef2client::TKsef2FormCodeKind KsefFormCodeOf(const Gxdataspace::TBasicInvoice& invoice)
{
    return IsRrDocument(invoice) ? Ksef2client::TKsef2FormCodeKind::FaRr1
                                 : Ksef2client::TKsef2FormCodeKind::Fa3;
}

TKsefGeneratedInvoice::TKsefGeneratedInvoice() = default;
TKsefGeneratedInvoice::~TKsefGeneratedInvoice() = default;
TKsefGeneratedInvoice::TKsefGeneratedInvoice(TKsefGeneratedInvoice&&) noexcept = default;
TKsefGeneratedInvoice& TKsefGeneratedInvoice::operator=(TKsefGeneratedInvoice&&) noexcept = default;

TGeneratorDocumentSource::TGeneratorDocumentSource(const KsefGenerator::TKsefCodeSource& codes,
                                                   KsefGenerator::TKsefGeneratorSettings settings,
                                                   TClock clock)
    : FCodes(codes), FSettings(std::move(settings)), FClock(std::move(clock))
{
}

TKsefGeneratedInvoice TGeneratorDocumentSource::Generate(const Gxdataspace::TBasicInvoice& invoice)
{
    if (IsRrDocument(invoice)) {
        // The generator lives for one call, so messages and breaches of one invoice do not run
        // into the next.
        KsefGenerator::TKsefRrGenerator generator(FCodes, FSettings, FClock);
        generator.Invoice = &invoice;
        return Generated<KsefFaRr_v1_1::TKsefFaRr>(generator);
    }
    KsefGenerator::TKSeFGenerator generator(FCodes, FSettings, FClock);
    generator.Invoice = &invoice;
    generator.NumbersMimicRender = FSettings.KsefNumbersMimicRender;
    return Generated<KsefFa_v3_0::TKsefFa>(generator);
}

} // namespace Ksef2operations
