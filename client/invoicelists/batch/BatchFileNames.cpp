/*
 * Decides a PDF's path from two sources: the disk tells whether a name is taken, and the set
 * filled by Written tells whether this batch took it. Written has to be called between a write and
 * the next TargetOf, or the batch's own file is reported as an older one.
 */
#include "client/invoicelists/batch/BatchFileNames.h"

#include "shared/foundation/text/StrUtils.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace Clientinvoicelists {

namespace {

bool FileExists(const std::string& path)
{
    std::error_code error;
    // With an error code, a failed query gives false instead of an exception.
    return std::filesystem::exists(std::filesystem::path(path), error);
}

} // namespace

TBatchFileNames::TBatchFileNames(std::string folder)
    : FFolder(std::move(folder))
{
    if (FFolder.empty() || FFolder.back() != '/') {
        FFolder += '/';
    }
}

TBatchFileNames::TTarget TBatchFileNames::TargetOf(const std::string& name) const
{
    const std::string plain = FFolder + name + ".pdf";
    if (!FileExists(plain)) {
        return {plain, false};
    }
    if (!WroteFile(plain)) {
        return {plain, true};
    }
    // Looks at the disk alone: with "FV 7.pdf" ours and "FV 7 (1).pdf" left by an earlier run, n =
    // 2 is the first free.
    for (unsigned n = 1;; ++n) {
        std::string numbered = FFolder + name + " (" + std::to_string(n) + ").pdf";
        if (!FileExists(numbered)) {
            return {std::move(numbered), false};
        }
    }
}

void TBatchFileNames::Written(const std::string& path)
{
    FWritten.insert(Velmocommons::AnsiUpperText(path));
}

bool TBatchFileNames::WroteFile(const std::string& path) const
{
    return FWritten.contains(Velmocommons::AnsiUpperText(path));
}

} // namespace Clientinvoicelists
