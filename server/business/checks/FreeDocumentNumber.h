#pragma once

#include <cstdint>
#include <string>

namespace Gxserver {

class TGxRequest;

// Whether no non-duplicate document other than the header ownHeaderId carries the number, letter case
// aside (the Unicode LOWER of the connection), read inside the saving transaction; false with 101 when
// one does, with 5 when the query fails. Typed numbers and the ones the server takes pass this one
// check. Letter case changes no run of digits: the index of the first, second and last runs finds the
// numbers to compare.
bool IsNumberFree(TGxRequest& request, const std::string& number, std::uint32_t ownHeaderId, int& code);

} // namespace Gxserver
