#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Datacore {

// A fixed set of the unsigned values Low..High, one bit per member. Values outside that span are
// never members: including or excluding them changes nothing and reports false.
template <typename T, T Low, T High> class TLargeSet
{
    static_assert(std::is_unsigned_v<T> && sizeof(T) <= sizeof(std::uint64_t) && Low <= High);

public:
    // Number of possible members.
    static constexpr std::size_t Size = static_cast<std::size_t>(High - Low) + 1;

    bool Include(T member)
    {
        if (!InRange(member)) {
            return false;
        }
        Word(member) |= Bit(member);
        return true;
    }

    bool Exclude(T member)
    {
        if (!InRange(member)) {
            return false;
        }
        Word(member) &= ~Bit(member);
        return true;
    }

    bool Contains(T member) const { return InRange(member) && (Word(member) & Bit(member)) != 0; }

    bool IsEmpty() const
    {
        return std::all_of(m_words.begin(), m_words.end(), [](std::uint64_t word) { return word == 0; });
    }

    void Assign(const TLargeSet& other) { m_words = other.m_words; }

    void Union(const TLargeSet& other)
    {
        for (std::size_t i = 0; i < Words; ++i) {
            m_words[i] |= other.m_words[i];
        }
    }

    void Clear() { m_words.fill(0); }

    // Replaces the list's content with the members in ascending order.
    void GetMembers(std::vector<T>& members) const
    {
        members.clear();
        for (std::size_t i = 0; i < Words; ++i) {
            for (std::uint64_t word = m_words[i]; word != 0; word &= word - 1) {
                members.push_back(static_cast<T>(Low + i * WordBits + std::countr_zero(word)));
            }
        }
    }

private:
    static constexpr std::size_t WordBits = 64;
    static constexpr std::size_t Words = (Size + WordBits - 1) / WordBits;

    // A value below Low wraps round to a huge offset, so one comparison covers both ends.
    static std::uint64_t Offset(T member)
    {
        return static_cast<std::uint64_t>(member) - static_cast<std::uint64_t>(Low);
    }
    static bool InRange(T member) { return Offset(member) < Size; }
    static std::uint64_t Bit(T member) { return std::uint64_t{1} << (Offset(member) % WordBits); }
    std::uint64_t& Word(T member) { return m_words[Offset(member) / WordBits]; }
    const std::uint64_t& Word(T member) const { return m_words[Offset(member) / WordBits]; }

    std::array<std::uint64_t, Words> m_words{};
};

} // namespace Datacore
