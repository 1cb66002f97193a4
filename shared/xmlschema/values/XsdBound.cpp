#include "shared/xmlschema/values/XsdBound.h"

#include <utility>

namespace Xsd {

using Velmocommons::TMultiVar;

TXsdBound& TXsdBound::operator=(TMultiVar value)
{
    if (m_own)
        *m_own = std::move(value);
    else
        m_own = std::make_unique<TMultiVar>(std::move(value));
    m_value = m_own.get();
    return *this;
}

void TXsdBound::Share(const TMultiVar& value)
{
    m_value = &value;
    m_own.reset();
}

const TMultiVar& TXsdBound::None()
{
    static const TMultiVar none;
    return none;
}

} // namespace Xsd
