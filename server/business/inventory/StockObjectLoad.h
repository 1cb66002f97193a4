#pragma once

// Reading a stock item or a stock item event whole before it is changed, and writing it back, inside
// the request's write transaction. Threads: the request's.

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// The object of its type and id with all its columns; found false (and true returned) when it has no
// row. False once an error is replied: 5 when it cannot be read, 6 when another session has it open
// for editing, or the code of the failed load.
bool LoadStockObject(TGxRequest& request, Datacore::TBasicDataObject& object, bool& found);

// Writes all columns of the loaded object. False once the failed update's code is replied.
bool UpdateStockObject(TGxRequest& request, Datacore::TBasicDataObject& object);

} // namespace Gxserver
