/*
 * Searches a subject with a PCRE2 pattern and can hand back the matched groups as text. Each
 * thread keeps its own cache of compiled patterns, so searches take no lock and a repeated pattern
 * is not compiled again. A pattern that fails to compile is cached as well, with empty pointers
 * that read as no match.
 */
#include "shared/xmlschema/values/XsdPattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <unordered_map>

namespace Xsd {

namespace {

struct CodeFree
{
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};

struct MatchDataFree
{
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

struct Compiled
{
    std::unique_ptr<pcre2_code, CodeFree> code;
    // Sized for this pattern's groups and reused: each search overwrites the offsets of the one
    // before.
    std::unique_ptr<pcre2_match_data, MatchDataFree> match;
};

// Bindings hold a few dozen patterns; the bound only keeps odd callers from growing it for ever.
constexpr std::size_t CacheLimit = 512;

// The reference is good only until the next call on the same thread, which may clear the cache.
const Compiled& CompiledPattern(const std::string& pattern)
{
    thread_local std::unordered_map<std::string, Compiled> cache;
    const auto found = cache.find(pattern);
    if (found != cache.end())
        return found->second;
    if (cache.size() >= CacheLimit)
        cache.clear();
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    Compiled compiled;
    compiled.code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                      PCRE2_UTF | PCRE2_CASELESS | PCRE2_DOTALL, &errorCode, &errorOffset,
                                      nullptr));
    if (compiled.code)
        compiled.match.reset(pcre2_match_data_create_from_pattern(compiled.code.get(), nullptr));
    return cache.emplace(pattern, std::move(compiled)).first->second;
}

} // namespace

bool TXsdPattern::Matches(const std::string& pattern, std::string_view subject,
                          std::vector<std::string>* groups)
{
    const Compiled& compiled = CompiledPattern(pattern);
    if (!compiled.code || !compiled.match)
        return false;
    const int result = pcre2_match(compiled.code.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()),
                                   subject.size(), 0, 0, compiled.match.get(), nullptr);
    // Negative results cover both no match and errors, such as a subject that is not valid UTF-8.
    if (result <= 0)
        return false;
    if (groups != nullptr) {
        const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(compiled.match.get());
        // The result is one more than the highest group that took part. For "(a)|(b)", subject "a"
        // appends two entries, while "b" appends three, the middle one empty.
        for (int i = 0; i < result; ++i) {
            const PCRE2_SIZE start = offsets[2 * i];
            const PCRE2_SIZE end = offsets[2 * i + 1];
            const bool taken = start != PCRE2_UNSET && end >= start;
            groups->emplace_back(taken ? subject.substr(start, end - start) : std::string_view());
        }
    }
    return true;
}

} // namespace Xsd
