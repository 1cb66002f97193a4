#pragma once

// The sales register of a period as the server sends it: no columns of its own, one list of
// records on link column 877. Never stored. Not thread-safe.

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datamodel/salesregister/SalesRegisterRecordsList.h"

namespace Gxdataspace {

class TSalesRegister : public Datacore::TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = 54;

    explicit TSalesRegister(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0);

    TSalesRegisterRecordsList* GetRecords() const { return m_records; }

private:
    // Owned by the data object core as a sub-object.
    TSalesRegisterRecordsList* m_records;
};

} // namespace Gxdataspace
