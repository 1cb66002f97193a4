#include "client/ksef/operations/KsefDocumentSource.h"

#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"
#include "shared/statutory/ksef/generator/KsefGenerator.h"
#include "shared/xmlschema/tree/XmlLineList.h"

namespace Ksef2operations {

TKsefGeneratedInvoice::TKsefGeneratedInvoice() = default;
TKsefGeneratedInvoice::~TKsefGeneratedInvoice() = default;
TKsefGeneratedInvoice::TKsefGeneratedInvoice(TKsefGeneratedInvoice&&) noexcept = default;
TKsefGeneratedInvoice& TKsefGeneratedInvoice::operator=(TKsefGeneratedInvoice&&) noexcept = default;

TGeneratorDocumentSource::TGeneratorDocumentSource(const KsefGenerator::TKsefCodeSource& codes,
                                                   KsefGenerator::TKsefGeneratorSettings settings, TClock clock)
    : FCodes(codes), FSettings(std::move(settings)), FClock(std::move(clock))
{
}

TKsefGeneratedInvoice TGeneratorDocumentSource::Generate(const Gxdataspace::TBasicInvoice& invoice)
{
    KsefGenerator::TKSeFGenerator generator(FCodes, FSettings, FClock);
    generator.Invoice = &invoice;
    generator.NumbersMimicRender = FSettings.KsefNumbersMimicRender;
    TKsefGeneratedInvoice generated;
    generator.Generate(generated.Document);
    Xsd::TXmlLineList lines;
    generated.Document->RootDocument->WriteXml(lines);
    generated.Xml = lines.Text();
    generated.Messages = generator.Messages;
    return generated;
}

} // namespace Ksef2operations
