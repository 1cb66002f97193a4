#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include <jansson.h>

namespace Restclient {
class TRestRequest;
}

namespace Ksef2client {

class TKsef2Client;

struct TJsonFree
{
    void operator()(json_t* value) const { json_decref(value); }
};
using TJsonValue = std::unique_ptr<json_t, TJsonFree>;

// Blanks and control characters (every character up to code 32) off both ends.
std::string TrimmedControls(const std::string& text);

// The member read as an ISO 8601 date-time in UTC; 0 when it is missing or does not read.
double JsonDateOf(const json_t* object, const char* name);

// A status other than success raises: an HTTP error for the reported ones, an unknown error else.
void ExpectStatus(TKsef2Client& client, const Restclient::TRestRequest& request, int success,
                  std::initializer_list<int> reported);

// The reply's body parsed; a body that is no JSON raises the misformatted-JSON error.
TJsonValue ParseReply(TKsef2Client& client, const Restclient::TRestRequest& request);

} // namespace Ksef2client
