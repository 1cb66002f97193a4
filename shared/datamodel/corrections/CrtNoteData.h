#pragma once

// The texts of a correction note (tb_crtnotedata, held on 692): the content as it stood and as it
// must read. Not thread-safe, like every data object.

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

inline constexpr TColumn CrtNoteDataColumns[] = {
    // Labelled "Incorrect content" and "Corrected content".
    {672, "incorrect_data", TColumnKind::Text},
    {673, "corrected_data", TColumnKind::Text},
};

class TCrtNoteData : public TTableObject<43, CrtNoteDataColumns>
{
public:
    using TTableObject::TTableObject;
};

} // namespace Gxdataspace
