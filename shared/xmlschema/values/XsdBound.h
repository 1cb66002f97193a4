#pragma once

// A range bound of a numeric or date value. Thousands of values of one type share their type's
// bounds, so a bound reads a constant that outlives it (Share) until it is given a value of its own
// by assignment; it reads as the TMultiVar it holds either way. Empty until set.

#include "shared/foundation/values/Multivar.h"

#include <cstdint>

namespace Xsd {

class TXsdBound
{
public:
    TXsdBound() = default;
    TXsdBound(const TXsdBound&) = delete;
    TXsdBound& operator=(const TXsdBound&) = delete;
    ~TXsdBound();

    // A value of the bound's own.
    TXsdBound& operator=(Velmocommons::TMultiVar value);
    // Reads value, which must outlive the bound (a type's constant).
    void Share(const Velmocommons::TMultiVar& value);

    const Velmocommons::TMultiVar& Get() const
    {
        return *reinterpret_cast<const Velmocommons::TMultiVar*>(m_word & ~Own);
    }
    operator const Velmocommons::TMultiVar&() const { return Get(); }

private:
    // One word, as a value's other fields: the address read, its low bit set when the bound owns it.
    static constexpr std::uintptr_t Own = 1;
    // Constant-initialised: a bound made reads it without a guard (numbers of a large tree make
    // two bounds each).
    static const Velmocommons::TMultiVar None;
    void Release();

    std::uintptr_t m_word = reinterpret_cast<std::uintptr_t>(&None);
};

} // namespace Xsd
