#pragma once

#include "client/render/signing/PdfSyntax.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The structure of a PDF file with cross-reference tables (as our PDF writer makes them): the
// newest offset of each object through the chain of updates, the newest trailer, and the
// dictionaries of the catalog and the first page. Cross-reference streams and encrypted files are
// not read: Read answers none for them as for any damaged file.
namespace Docoutput::Pdf {

struct TIndirectDictionary
{
    TReference Reference;
    std::vector<TDictEntry> Entries;
};

// An object of any other kind, its value's text as written.
struct TIndirectValue
{
    TReference Reference;
    std::string Value;
};

class TPdfFileStructure
{
public:
    static std::optional<TPdfFileStructure> Read(std::string_view file);

    // The offset of the newest cross-reference section, which an update names as its /Prev.
    std::size_t LastXrefOffset() const { return FLastXref; }
    // The trailer's /Size: the first object number free for an update.
    unsigned Size() const { return FSize; }
    const std::vector<TDictEntry>& Trailer() const { return FTrailer; }
    const TIndirectDictionary& Catalog() const { return FCatalog; }
    const TIndirectDictionary& FirstPage() const { return FFirstPage; }
    // The array of the first page's annotations when the page names it as an object of its own.
    const std::optional<TIndirectValue>& FirstPageAnnots() const { return FFirstPageAnnots; }

private:
    std::optional<std::string_view> ReadValue(std::string_view file, TReference reference) const;
    std::optional<TIndirectDictionary> ReadObject(std::string_view file, TReference reference) const;
    bool ReadXrefChain(std::string_view file, std::size_t offset);
    bool FindFirstPage(std::string_view file, TReference root);

    std::map<unsigned, std::size_t> FOffsets;
    std::size_t FLastXref = 0;
    unsigned FSize = 0;
    std::vector<TDictEntry> FTrailer;
    TIndirectDictionary FCatalog;
    TIndirectDictionary FFirstPage;
    std::optional<TIndirectValue> FFirstPageAnnots;
};

} // namespace Docoutput::Pdf
