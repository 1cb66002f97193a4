#pragma once

// How a request travels: its fields as the pairs of one application/x-www-form-urlencoded body.
// Every value is percent-encoded here exactly once and the server decodes it exactly once, so that
// any byte ("ł", "%", "+", "&", CR LF) arrives as it was added.

#include "shared/datacore/requests/DatabaseClient.h"

#include <string>
#include <string_view>
#include <vector>

namespace Network {

// Appends one "name=value" pair per field, in order, the value percent-encoded. Index -1 (a single
// request) and 0 (the first of a batch) leave the names as they are; a higher index puts itself and
// "_" before every name ("2_action"), which is how a batch tells its requests apart.
void WriteFields(const Datacore::TRequest& request, std::vector<std::string>& pairs, int index = -1);

// One pair with its value percent-encoded.
std::string FormPair(std::string_view name, std::string_view value);

// The body of the post: the pairs joined by "&".
std::string JoinFormPairs(const std::vector<std::string>& pairs);

} // namespace Network
