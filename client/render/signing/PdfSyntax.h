#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The few pieces of PDF syntax that an incremental update of our own PDF files reads: white
// space, one value of any kind skipped whole (dictionaries, arrays and strings nest), a
// dictionary's top-level entries as raw texts, and indirect references. Nothing is decoded:
// values are copied as written.
namespace Docoutput::Pdf {

// One entry of a dictionary: the key without its slash and the value's text as written.
struct TDictEntry
{
    std::string Key;
    std::string Value;
};

struct TReference
{
    unsigned Number = 0;
    unsigned Generation = 0;
};

bool IsWhite(char c);
bool IsDelimiter(char c);
// The position after white space and comments from pos.
std::size_t SkipWhite(std::string_view text, std::size_t pos);
// The position after the value starting at pos (a reference "n g R" counts as one value); none
// when the text ends inside it or no value starts there.
std::optional<std::size_t> SkipValue(std::string_view text, std::size_t pos);
// The entries of the dictionary starting at pos ("<<"); none when it is no well-formed dictionary.
// end receives the position after its ">>".
std::optional<std::vector<TDictEntry>> ReadDictionary(std::string_view text, std::size_t pos,
                                                      std::size_t* end = nullptr);
const TDictEntry* FindEntry(const std::vector<TDictEntry>& entries, std::string_view key);
// "n g R"; none for any other value.
std::optional<TReference> ParseReference(std::string_view value);
// The references of an array value "[n g R ...]" in order; none when it holds anything else.
std::optional<std::vector<TReference>> ParseReferenceArray(std::string_view value);
std::string WriteDictionary(const std::vector<TDictEntry>& entries);
std::string WriteReference(TReference reference);
// A text string as UTF-16BE with its byte-order mark, in hexadecimal: any letter survives.
std::string Utf16HexString(std::string_view utf8);

} // namespace Docoutput::Pdf
