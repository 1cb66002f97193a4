#pragma once

#include "client/connection/aliases/DBAlias.h"
#include "shared/foundation/files/XmlUtils.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Network {

// The captions of one kind, in the order of the server's reply; an id may occur more than once.
class TDBAliasesContainer
{
public:
    std::size_t Count() const { return m_aliases.size(); }
    // index below Count.
    const TDBAlias& Item(std::size_t index) const { return m_aliases[index]; }
    // The first alias of the id; null when there is none.
    const TDBAlias* Find(std::int32_t id) const;
    // The caption of Find; empty when there is none.
    std::string GetValue(std::int32_t id) const;
    // Replaces the captions by those of a kind element of the reply: one child per alias, holding
    // an "id" (its digits count, none give 0) and a "value" (UTF-8); the last of each name counts.
    // An entry without either is skipped.
    void ReadXml(Velmocommons::XmlElement kind);

private:
    std::vector<TDBAlias> m_aliases;
};

} // namespace Network
