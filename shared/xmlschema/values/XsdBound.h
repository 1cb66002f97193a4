#pragma once

// A range bound of a numeric or date value. Thousands of values of one type share their type's
// bounds, so a bound reads a constant that outlives it (Share) until it is given a value of its own
// by assignment; it reads as the TMultiVar it holds either way. Empty until set.

#include "shared/foundation/values/Multivar.h"

#include <memory>

namespace Xsd {

class TXsdBound
{
public:
    TXsdBound() = default;
    TXsdBound(const TXsdBound&) = delete;
    TXsdBound& operator=(const TXsdBound&) = delete;

    // A value of the bound's own.
    TXsdBound& operator=(Velmocommons::TMultiVar value);
    // Reads value, which must outlive the bound (a type's constant).
    void Share(const Velmocommons::TMultiVar& value);

    const Velmocommons::TMultiVar& Get() const { return *m_value; }
    operator const Velmocommons::TMultiVar&() const { return *m_value; }

private:
    static const Velmocommons::TMultiVar& None();

    const Velmocommons::TMultiVar* m_value = &None();
    std::unique_ptr<Velmocommons::TMultiVar> m_own;
};

} // namespace Xsd
