/*
 * Keeps a bound as one tagged word: the address of a shared constant, or, with the low bit set, of
 * a TMultiVar that the bound must delete.
 */
#include "shared/xmlschema/values/XsdBound.h"

#include <utility>

namespace Xsd {

using Velmocommons::TMultiVar;

constinit const TMultiVar TXsdBound::None;

TXsdBound::~TXsdBound()
{
    if ((m_word & Own) != 0)
        delete reinterpret_cast<TMultiVar*>(m_word & ~Own);
}

TXsdBound& TXsdBound::operator=(TMultiVar value)
{
    // An owned value is overwritten in place, so repeated assignments allocate only once.
    if ((m_word & Own) != 0) {
        *reinterpret_cast<TMultiVar*>(m_word & ~Own) = std::move(value);
        return *this;
    }
    m_word = reinterpret_cast<std::uintptr_t>(new TMultiVar(std::move(value))) | Own;
    return *this;
}

void TXsdBound::Share(const TMultiVar& value)
{
    // Frees an owned value first; its address is lost once the word changes.
    Release();
    m_word = reinterpret_cast<std::uintptr_t>(&value);
}

void TXsdBound::Release()
{
    if ((m_word & Own) != 0)
        delete reinterpret_cast<TMultiVar*>(m_word & ~Own);
    m_word = reinterpret_cast<std::uintptr_t>(&None);
}

} // namespace Xsd
