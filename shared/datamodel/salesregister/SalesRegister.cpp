/*
 * Hangs an owned record list on the register, linked through the column the records call
 * "register".
 */
#include "shared/datamodel/salesregister/SalesRegister.h"

namespace Gxdataspace {

TSalesRegister::TSalesRegister(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn)
    : TBasicDataObject(TypeId, owner, linkColumn),
      m_records(new TSalesRegisterRecordsList(this, TSalesRegisterRecord::ColumnId<"register">()))
{
}

} // namespace Gxdataspace
