#pragma once

// What reading a stored tree's skeleton and values in one pass needs and gathers besides the tree:
// the columns to read, the objects whose rows were read (they take the load's read-only mark
// afterwards), and whether an owned record was missing (the load then fails with code 12 once its
// locks and rights are settled, as a values pass after the skeleton would).
//
// Threads: the caller's, which owns the tree. Failures: none of its own.

#include "shared/datacore/catalogue/ColumnSets.h"

#include <vector>

namespace Datacore {
class TBasicDataObject;
}

namespace Velmoserver {

struct TTreeValues
{
    // The same for every object of the tree; an empty range, or one holding AllColumns, reads all.
    Datacore::TSmartColsRange Columns;
    std::vector<Datacore::TBasicDataObject*> Read;
    bool OwnedRecordMissing = false;
};

} // namespace Velmoserver
