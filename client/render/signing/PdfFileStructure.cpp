/*
 * Reads as much of a PDF as an update appended to it needs. Read takes the offset after the last
 * startxref, follows the cross-reference sections from the newest to the oldest to fill FOffsets,
 * then goes from the trailer's /Root to the catalog and down the page tree to the first page. The
 * order matters: objects are found through FOffsets, so none can be read before the chain is. A
 * failure at any step makes Read return none, so a half-filled structure never reaches the caller.
 */
#include "client/render/signing/PdfFileStructure.h"

#include <charconv>

namespace Docoutput::Pdf {

namespace {

// A chain of updates or a page tree deeper than this is taken for a loop.
constexpr int MaxChain = 64;

// Skips white space, reads decimal digits and leaves pos just after them: " 42 0 R" read from 0
// gives 42 and pos 3. A sign, another non-digit or a value too large for size_t gives none.
std::optional<std::size_t> NumberAt(std::string_view text, std::size_t& pos)
{
    pos = SkipWhite(text, pos);
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + pos, text.data() + text.size(), value);
    if (error != std::errc()) {
        return std::nullopt;
    }
    pos = static_cast<std::size_t>(end - text.data());
    return value;
}

// Moves pos past the keyword only on a match, but past leading white space in either case. Near
// the end of the text the substring is shorter than the keyword and simply compares unequal.
bool KeywordAt(std::string_view text, std::size_t& pos, std::string_view keyword)
{
    pos = SkipWhite(text, pos);
    if (text.substr(pos, keyword.size()) != keyword) {
        return false;
    }
    pos += keyword.size();
    return true;
}

std::optional<std::size_t> StartXref(std::string_view file)
{
    // The last "startxref" lies within the file's last kilobyte or so; search from the end.
    const std::size_t at = file.rfind("startxref");
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    // Nine is the length of "startxref"; the offset follows it.
    std::size_t pos = at + 9;
    return NumberAt(file, pos);
}

// Compares the whole value with its slash, so a /Pages node is not taken for a /Page.
bool HasType(const std::vector<TDictEntry>& entries, std::string_view type)
{
    const TDictEntry* entry = FindEntry(entries, "Type");
    return entry != nullptr && entry->Value == "/" + std::string(type);
}

} // namespace

std::optional<TPdfFileStructure> TPdfFileStructure::Read(std::string_view file)
{
    if (file.substr(0, 5) != "%PDF-") {
        return std::nullopt;
    }
    const std::optional<std::size_t> start = StartXref(file);
    TPdfFileStructure structure;
    // The offset comes from the file itself, so it must lie inside the file before it is used as a
    // position.
    if (!start || *start >= file.size() || !structure.ReadXrefChain(file, *start)) {
        return std::nullopt;
    }
    structure.FLastXref = *start;
    if (FindEntry(structure.FTrailer, "Encrypt") != nullptr) {
        return std::nullopt;
    }
    const TDictEntry* size = FindEntry(structure.FTrailer, "Size");
    const TDictEntry* root = FindEntry(structure.FTrailer, "Root");
    std::size_t pos = 0;
    const std::optional<std::size_t> sizeValue = size ? NumberAt(size->Value, pos) : std::nullopt;
    const std::optional<TReference> rootReference = root ? ParseReference(root->Value) : std::nullopt;
    if (!sizeValue || !rootReference) {
        return std::nullopt;
    }
    structure.FSize = static_cast<unsigned>(*sizeValue);
    if (!structure.FindFirstPage(file, *rootReference)) {
        return std::nullopt;
    }
    return structure;
}

bool TPdfFileStructure::ReadXrefChain(std::string_view file, std::size_t offset)
{
    for (int link = 0; link < MaxChain; ++link) {
        std::size_t pos = offset;
        if (!KeywordAt(file, pos, "xref")) {
            return false;
        }
        for (;;) {
            // Either the trailer or another subsection follows. The keyword is tried on a copy,
            // and pos moves past it only when it matches.
            std::size_t probe = pos;
            if (KeywordAt(file, probe, "trailer")) {
                pos = probe;
                break;
            }
            const std::optional<std::size_t> first = NumberAt(file, pos);
            const std::optional<std::size_t> count = NumberAt(file, pos);
            // A well-formed entry has at least 18 characters, as in "0000000000 65535 f", so a
            // count above this bound cannot fit in the file and is refused before the loop.
            if (!first || !count || *count > file.size() / 18) {
                return false;
            }
            // Entries carry no object number; it follows from their place. After the header "12 3"
            // they describe objects 12, 13 and 14.
            for (std::size_t i = 0; i < *count; ++i) {
                const std::optional<std::size_t> at = NumberAt(file, pos);
                const std::optional<std::size_t> generation = NumberAt(file, pos);
                pos = SkipWhite(file, pos);
                if (!at || !generation || pos >= file.size() || (file[pos] != 'n' && file[pos] != 'f')) {
                    return false;
                }
                // The newest section comes first: an older one never overrides it.
                if (file[pos] == 'n') {
                    FOffsets.emplace(static_cast<unsigned>(*first + i), *at);
                }
                ++pos;
            }
        }
        const std::optional<std::vector<TDictEntry>> trailer = ReadDictionary(file, pos);
        if (!trailer) {
            return false;
        }
        // Only the newest trailer is kept; the older ones serve just to find their own /Prev.
        if (link == 0) {
            FTrailer = *trailer;
        }
        const TDictEntry* previous = FindEntry(*trailer, "Prev");
        if (previous == nullptr) {
            return true;
        }
        std::size_t valuePos = 0;
        const std::optional<std::size_t> next = NumberAt(previous->Value, valuePos);
        if (!next || *next >= file.size()) {
            return false;
        }
        offset = *next;
    }
    // Reached when MaxChain sections in a row name a /Prev, as when a section points back to
    // itself.
    return false;
}

std::optional<std::string_view> TPdfFileStructure::ReadValue(std::string_view file, TReference reference) const
{
    const auto found = FOffsets.find(reference.Number);
    if (found == FOffsets.end() || found->second >= file.size()) {
        return std::nullopt;
    }
    std::size_t pos = found->second;
    const std::optional<std::size_t> number = NumberAt(file, pos);
    const std::optional<std::size_t> generation = NumberAt(file, pos);
    // The object must open with the number and generation asked for, as in "7 0 obj", which
    // catches an offset that points elsewhere. A number that could not be read is an empty
    // optional and compares unequal too.
    if (number != reference.Number || generation != reference.Generation || !KeywordAt(file, pos, "obj")) {
        return std::nullopt;
    }
    pos = SkipWhite(file, pos);
    const std::optional<std::size_t> end = SkipValue(file, pos);
    if (!end) {
        return std::nullopt;
    }
    // A view into file, valid only as long as the file's bytes are.
    return file.substr(pos, *end - pos);
}

std::optional<TIndirectDictionary> TPdfFileStructure::ReadObject(std::string_view file, TReference reference) const
{
    const std::optional<std::string_view> value = ReadValue(file, reference);
    std::optional<std::vector<TDictEntry>> entries = value ? ReadDictionary(*value, 0) : std::nullopt;
    if (!entries) {
        return std::nullopt;
    }
    return TIndirectDictionary{reference, std::move(*entries)};
}

bool TPdfFileStructure::FindFirstPage(std::string_view file, TReference root)
{
    const std::optional<TIndirectDictionary> catalog = ReadObject(file, root);
    const TDictEntry* pages = catalog ? FindEntry(catalog->Entries, "Pages") : nullptr;
    std::optional<TReference> node = pages ? ParseReference(pages->Value) : std::nullopt;
    if (!node) {
        return false;
    }
    FCatalog = *catalog;
    // Follows the first child at each level until a /Page turns up. An intermediate node with no
    // children ends the search with false; its siblings are not tried.
    for (int depth = 0; depth < MaxChain; ++depth) {
        const std::optional<TIndirectDictionary> object = ReadObject(file, *node);
        if (!object) {
            return false;
        }
        if (HasType(object->Entries, "Page")) {
            FFirstPage = *object;
            const TDictEntry* annots = FindEntry(object->Entries, "Annots");
            const std::optional<TReference> annotsObject = annots ? ParseReference(annots->Value) : std::nullopt;
            // Filled only when /Annots is a reference; otherwise the page's own entries hold all
            // there is. A reference that leads to no readable value fails the whole read.
            if (annotsObject) {
                const std::optional<std::string_view> array = ReadValue(file, *annotsObject);
                if (!array) {
                    return false;
                }
                FFirstPageAnnots = TIndirectValue{*annotsObject, std::string(*array)};
            }
            return true;
        }
        const TDictEntry* kids = FindEntry(object->Entries, "Kids");
        const std::optional<std::vector<TReference>> children = kids ? ParseReferenceArray(kids->Value) : std::nullopt;
        if (!HasType(object->Entries, "Pages") || !children || children->empty()) {
            return false;
        }
        node = children->front();
    }
    return false;
}

} // namespace Docoutput::Pdf
