/*
 * Keeps the captions in a plain vector searched from the front, so the first of several equal ids
 * wins and a lookup takes longer the more there are. ReadXml refills the vector.
 */
#include "client/connection/aliases/DBAliasesContainer.h"

#include "client/connection/requests/ProtocolText.h"

#include <algorithm>
#include <optional>

namespace Network {

// The pointer leads into the vector and must not be kept across ReadXml, which clears it.
const TDBAlias* TDBAliasesContainer::Find(std::int32_t id) const
{
    const auto found = std::ranges::find(m_aliases, id, &TDBAlias::Id);
    return found == m_aliases.end() ? nullptr : &*found;
}

std::string TDBAliasesContainer::GetValue(std::int32_t id) const
{
    const TDBAlias* alias = Find(id);
    return alias ? alias->Value : std::string();
}

void TDBAliasesContainer::ReadXml(Velmocommons::XmlElement kind)
{
    m_aliases.clear();
    for (const Velmocommons::XmlElement entry : kind.ChildElements()) {
        // Optionals tell an absent part from an empty one: an empty "value" element still gives an
        // entry, with an empty caption.
        std::optional<std::int32_t> id;
        std::optional<std::string> value;
        for (const Velmocommons::XmlElement part : entry.ChildElements()) {
            const std::string name = Velmocommons::GetXmlElementName(part);
            if (name == "id")
                id = LenientInteger(Velmocommons::GetXmlContentText(part, 0));
            else if (name == "value")
                value = Velmocommons::GetXmlContentText(part, 0);
        }
        if (id && value)
            m_aliases.push_back({*id, std::move(*value)});
    }
}

} // namespace Network
