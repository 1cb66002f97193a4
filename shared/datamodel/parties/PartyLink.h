#pragma once

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/parties/Customer.h"

namespace Gxdataspace {

// A record that stands for a party and holds the party's own copy as a whole TCustomer on the column
// PartyColumn (which holds the party's id); a light record has none. Referential parties are the
// dictionary's own customers, loaded with the record but never saved through it.
template <std::uint16_t Id, const auto& Table, TColumnName PartyColumn, bool Referential = false>
class TPartyLink : public TTableObject<Id, Table>
{
public:
    explicit TPartyLink(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                        bool light = false, bool referential = false)
        : TTableObject<Id, Table>(owner, linkColumn, light, referential)
    {
        if (!light)
            m_party = new TCustomer(this, this->template ColumnId<PartyColumn>(), false, Referential);
    }

    // Null in a light record.
    TCustomer* GetParty() const { return m_party; }

private:
    TCustomer* m_party = nullptr;
};

} // namespace Gxdataspace
