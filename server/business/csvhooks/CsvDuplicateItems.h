#pragma once

namespace Datacore {
class TBasicObjectList;
}

namespace Gxserver {

// Before a CSV import of products or customers stores anything: of every group of objects that
// stand for the same product or customer (TBasicDataObject::IsDuplicateOf of the earlier one) only
// the first stays, in its place. Lists of other types are left alone.
void RemoveDuplicateItems(Datacore::TBasicObjectList& list);

} // namespace Gxserver
