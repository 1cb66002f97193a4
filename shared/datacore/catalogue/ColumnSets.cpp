/*
 * Keeps a set of column ids that comes into being only when an operation needs it. Include,
 * Exclude, AssignSet and the copying branches of Assign and Union reach it through EnsureSet,
 * which calls the virtual CreateSet, so a derived range decides what a new set starts with. Having
 * no set and having an empty one look alike through IsEmpty, yet differ for Assign, Union and
 * Reset.
 */
#include "shared/datacore/catalogue/ColumnSets.h"

namespace Datacore {

TSmartColsRange::TSmartColsRange(const TSmartColsRange& other)
{
    Assign(other);
}

TSmartColsRange::TSmartColsRange(const TColsRange& set)
{
    AssignSet(set);
}

TSmartColsRange& TSmartColsRange::operator=(const TSmartColsRange& other)
{
    Assign(other);
    return *this;
}

TSmartColsRange& TSmartColsRange::operator=(const TColsRange& set)
{
    AssignSet(set);
    return *this;
}

void TSmartColsRange::CreateSet()
{
    m_set = std::make_unique<TColsRange>();
}

TColsRange& TSmartColsRange::EnsureSet()
{
    if (!m_set) {
        CreateSet();
    }
    return *m_set;
}

void TSmartColsRange::Assign(const TSmartColsRange& other)
{
    if (&other == this) {
        return;
    }
    if (!other.m_set) {
        m_set.reset();
        return;
    }
    // A retrieve range's new set holds AllColumns at first, but the set's own Assign then replaces
    // it: taking over {40} gives {40}, not {0, 40}.
    EnsureSet().Assign(*other.m_set);
}

void TSmartColsRange::AssignSet(const TColsRange& set)
{
    EnsureSet().Assign(set);
}

void TSmartColsRange::Clear()
{
    m_set.reset();
}

bool TSmartColsRange::Contains(unsigned int column) const
{
    return m_set && m_set->Contains(column);
}

void TSmartColsRange::GetMembers(std::vector<unsigned int>& members) const
{
    if (m_set) {
        m_set->GetMembers(members);
    } else {
        members.clear();
    }
}

bool TSmartColsRange::IsEmpty() const
{
    return !m_set || m_set->IsEmpty();
}

void TSmartColsRange::Reset()
{
    if (m_set) {
        m_set.reset();
        CreateSet();
    }
}

bool TSmartColsRange::Include(unsigned int column)
{
    return EnsureSet().Include(column);
}

bool TSmartColsRange::Exclude(unsigned int column)
{
    return EnsureSet().Exclude(column);
}

void TSmartColsRange::Union(const TSmartColsRange& other)
{
    if (other.m_set) {
        EnsureSet().Union(*other.m_set);
    }
}

TRetrieveColsRange& TRetrieveColsRange::operator=(const TSmartColsRange& other)
{
    Assign(other);
    return *this;
}

TRetrieveColsRange& TRetrieveColsRange::operator=(const TRetrieveColsRange& other)
{
    Assign(other);
    return *this;
}

void TRetrieveColsRange::CreateSet()
{
    TSmartColsRange::CreateSet();
    // The base call has to come first: with m_set in place EnsureSet just returns it, whereas
    // without it EnsureSet would call this method again without end.
    EnsureSet().Include(AllColumns);
}

} // namespace Datacore
