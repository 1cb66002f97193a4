#pragma once

#include "client/ksef/api/Ksef2Records.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/statutory/ksef/generator/KsefCodeSource.h"
#include "shared/statutory/ksef/generator/KsefGeneratorSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Gxdataspace {
class TBasicInvoice;
}
namespace Xsd {
class TXsdStructure;
}

// The KSeF document of an invoice and its exact bytes: the written lines, UTF-8, the declaration
// first, CR LF after every line, no byte-order mark. These bytes are hashed, encrypted, sent and
// kept as they are. A VAT RR invoice and a correction of one go as FA_RR(1), every other invoice as
// FA(3).
namespace Ksef2operations {

// The structure, and so the session's form code, an invoice goes to KSeF as.
Ksef2client::TKsef2FormCodeKind KsefFormCodeOf(const Gxdataspace::TBasicInvoice& invoice);

struct TKsefGeneratedInvoice
{
    TKsefGeneratedInvoice();
    ~TKsefGeneratedInvoice();
    TKsefGeneratedInvoice(TKsefGeneratedInvoice&&) noexcept;
    TKsefGeneratedInvoice& operator=(TKsefGeneratedInvoice&&) noexcept;

    // An FA(3) tree, or an FA_RR(1) one.
    std::unique_ptr<Xsd::TXsdStructure> Document;
    std::vector<std::string> Messages;
    // Of the messages, those of what leaves the document invalid against the official schema.
    std::vector<std::string> Breaches;
    std::string Xml;
};

class TKsefDocumentSource
{
public:
    virtual ~TKsefDocumentSource() = default;
    virtual TKsefGeneratedInvoice Generate(const Gxdataspace::TBasicInvoice& invoice) = 0;
};

// The FA(3) and the FA_RR(1) generators over the client's codes and the company's settings.
class TGeneratorDocumentSource : public TKsefDocumentSource
{
public:
    using TClock = std::function<Velmocommons::TDateTime()>;

    // codes must outlive the source.
    TGeneratorDocumentSource(const KsefGenerator::TKsefCodeSource& codes,
                             KsefGenerator::TKsefGeneratorSettings settings, TClock clock = {});
    TKsefGeneratedInvoice Generate(const Gxdataspace::TBasicInvoice& invoice) override;

private:
    const KsefGenerator::TKsefCodeSource& FCodes;
    KsefGenerator::TKsefGeneratorSettings FSettings;
    TClock FClock;
};

} // namespace Ksef2operations
