#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Gxdataspace {
class TBasicDocument;
} // namespace Gxdataspace

// What the batch printing and PDF saving of a document list needs of the world, one step each, so
// that the loop itself stays free of windows, printers and the server: the list window supplies the
// real steps, tests scripted ones. Every step runs on the caller's (GUI) thread; a step's exception
// (a server error while loading) propagates out of the batch.
namespace Clientinvoicelists {

// One listed document: its kind (1-10) and id.
struct TBatchRow
{
    std::uint32_t kind = 0;
    std::uint32_t id = 0;

    bool operator==(const TBatchRow&) const = default;
};

// Why an output failed, for the user; none when it was done.
using TOutputFailure = std::optional<std::string>;

// Which kinds of the payment documents attached to a document are printed after it.
struct TAttachedSlips
{
    bool incoming = true;
    bool outgoing = true;
    bool transfers = true;

    bool operator==(const TAttachedSlips&) const = default;
};

class TBatchOutputSteps
{
public:
    TBatchOutputSteps() = default;
    TBatchOutputSteps(const TBatchOutputSteps&) = delete;
    TBatchOutputSteps& operator=(const TBatchOutputSteps&) = delete;
    virtual ~TBatchOutputSteps() = default;

    // The row's document, read from the server without a lock.
    virtual std::unique_ptr<Gxdataspace::TBasicDocument> Load(const TBatchRow& row) = 0;
    // The document's printout markup in the copy headers mode (0-6) with the copies of mode 0.
    virtual std::vector<std::string> Markup(const Gxdataspace::TBasicDocument& document, int copyHeaders,
                                            int copyCount) = 0;
    // The printouts of the payment documents of those kinds that the document prints after itself.
    virtual std::vector<std::vector<std::string>> AttachedMarkup(const Gxdataspace::TBasicDocument& document,
                                                                 const TAttachedSlips& kinds) = 0;
    virtual TOutputFailure Print(const std::vector<std::string>& markup) = 0;
    // Writes the whole file or none; a file it replaces stays as it was when the write fails.
    virtual TOutputFailure WritePdf(const std::vector<std::string>& markup, const std::string& path) = 0;
    // Signs the file just written in place, with the certificate chosen before the batch; after a
    // failure the file is gone, so that no unsigned file stands where a signed one was asked for.
    virtual TOutputFailure SignPdf(const std::string& path) = 0;
    // Whether the file that exists from before may be replaced.
    virtual bool AskOverwrite(const std::string& path) = 0;
    // The progress: the number of the document at hand, and 0-100 when one is done.
    virtual void ShowDocument(const std::string& number) = 0;
    virtual void ShowPosition(int percent) = 0;
    // Lets the user act (handles the pending events); true once he aborted.
    virtual bool Aborted() = 0;
};

} // namespace Clientinvoicelists
