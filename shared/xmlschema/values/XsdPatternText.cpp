/*
 * Keeps one copy of each distinct pattern for the whole process and lets values point at it.
 * Assignment finds or adds the text under a lock; reading follows the pointer without one.
 */
#include "shared/xmlschema/values/XsdPatternText.h"

#include <functional>
#include <mutex>
#include <unordered_set>

namespace Xsd {

namespace {

struct TTextHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// The one copy of each pattern; trees of different threads share them.
const std::string* SharedPattern(std::string_view text)
{
    static std::mutex guard;
    static std::unordered_set<std::string, TTextHash, std::equal_to<>> patterns;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = patterns.find(text);
    if (found == patterns.end())
        found = patterns.emplace(text).first;
    // Set elements keep their address through a rehash and none is erased, so the pointer stays
    // valid.
    return &*found;
}

} // namespace

const std::string& TXsdPatternText::None()
{
    static const std::string none;
    return none;
}

TXsdPatternText& TXsdPatternText::operator=(std::string_view text)
{
    m_text = text.empty() ? &None() : SharedPattern(text);
    return *this;
}

} // namespace Xsd
