#pragma once

// Reading an object that a request posts as Base64 object XML in one of its form fields.
// Threads: the request's.

#include <string_view>

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// Updates the object from the decoded XML of the field. False once error 35 is replied (the text
// does not parse).
bool ReadPostedObject(TGxRequest& request, std::string_view field, Datacore::TBasicDataObject& object);

} // namespace Gxserver
