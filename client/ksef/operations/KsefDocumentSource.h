#pragma once

#include "shared/statutory/ksef/generator/KsefCodeSource.h"
#include "shared/statutory/ksef/generator/KsefGeneratorSettings.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Gxdataspace {
class TBasicInvoice;
}
namespace KsefFa_v3_0 {
class TKsefFa;
}

// The FA(3) document of an invoice and its exact bytes: the written lines, UTF-8, the declaration
// first, CR LF after every line, no byte-order mark. These bytes are hashed, encrypted, sent and
// kept as they are.
namespace Ksef2operations {

struct TKsefGeneratedInvoice
{
    TKsefGeneratedInvoice();
    ~TKsefGeneratedInvoice();
    TKsefGeneratedInvoice(TKsefGeneratedInvoice&&) noexcept;
    TKsefGeneratedInvoice& operator=(TKsefGeneratedInvoice&&) noexcept;

    std::unique_ptr<KsefFa_v3_0::TKsefFa> Document;
    std::vector<std::string> Messages;
    std::string Xml;
};

class TKsefDocumentSource
{
public:
    virtual ~TKsefDocumentSource() = default;
    virtual TKsefGeneratedInvoice Generate(const Gxdataspace::TBasicInvoice& invoice) = 0;
};

// The FA(3) generator over the client's codes and the company's settings.
class TGeneratorDocumentSource : public TKsefDocumentSource
{
public:
    using TClock = std::function<Velmocommons::TDateTime()>;

    // codes must outlive the source.
    TGeneratorDocumentSource(const KsefGenerator::TKsefCodeSource& codes, KsefGenerator::TKsefGeneratorSettings settings,
                             TClock clock = {});
    TKsefGeneratedInvoice Generate(const Gxdataspace::TBasicInvoice& invoice) override;

private:
    const KsefGenerator::TKsefCodeSource& FCodes;
    KsefGenerator::TKsefGeneratorSettings FSettings;
    TClock FClock;
};

} // namespace Ksef2operations
