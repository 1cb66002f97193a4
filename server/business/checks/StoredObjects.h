#pragma once

#include <cstdint>
#include <string>

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// Unreadable: the structure query failed (code 5); ValuesFailed: the value load failed with its code.
enum class TStoredLoad { Loaded, Missing, Unreadable, ValuesFailed };

// Reads the stored tree of an object made with its type and id, every column, inside the request's
// transaction (a missing owned record is repaired) and without the user's read right: the business
// hooks read what they need whoever saves.
TStoredLoad LoadStoredTree(TGxRequest& request, Datacore::TBasicDataObject& object, int& code);

// Sets code to 5 (a statement failed) and answers false, for "return ok || QueryFailed(code);".
bool QueryFailed(int& code);

} // namespace Gxserver
