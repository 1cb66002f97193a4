#pragma once

#include <string_view>

namespace Gxserver {

class TGxRequest;

// The format rules of a user account (lengths in UTF-16 code units, as the client counts them) and
// the right to create documents. Pure functions apart from CheckInsertAllowed, which reads the
// request's rights.

// At least 8 characters, an ASCII letter and a digit among them.
bool IsPasswordWellFormed(std::string_view password);
// At least 4 characters, each an ASCII letter, a digit, a point or an underscore.
bool IsLoginWellFormed(std::string_view login);
// At least 1 character, each an ASCII letter or a digit.
bool IsSignatureWellFormed(std::string_view signature);

// Whether the session may insert (action 4) or is an administrator's.
bool CheckInsertAllowed(const TGxRequest& request);

} // namespace Gxserver
