#pragma once

// Reading a stored document whole before a handler changes it. Threads: the request's, inside its
// write transaction (a sub-object without a stored record gets a new one).

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// The document of the object's type and id, with all its columns, sub-objects and list items. False
// once an error is replied: 5 when it cannot be read, 14 when it does not exist, 6 when another
// session has it (or a part of it) open for editing, or the code of the failed load. No lock is taken.
bool LoadDocumentForUpdate(TGxRequest& request, Datacore::TBasicDataObject& document);

} // namespace Gxserver
