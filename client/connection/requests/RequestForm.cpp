#include "client/connection/requests/RequestForm.h"

#include "shared/foundation/text/StrConv.h"

namespace Network {

std::string FormPair(std::string_view name, std::string_view value)
{
    // Names are protocol words that the encoding leaves as they are; encoding them too keeps a
    // builder's odd name from splitting the body.
    return Velmocommons::EncodeHttpPost(name) + "=" + Velmocommons::EncodeHttpPost(value);
}

void WriteFields(const Datacore::TRequest& request, std::vector<std::string>& pairs, int index)
{
    const std::string prefix = index > 0 ? std::to_string(index) + "_" : std::string();
    for (const auto& [name, value] : request.Fields())
        pairs.push_back(FormPair(prefix + name, value));
}

std::string JoinFormPairs(const std::vector<std::string>& pairs)
{
    std::string body;
    for (const std::string& pair : pairs) {
        if (!body.empty())
            body += '&';
        body += pair;
    }
    return body;
}

} // namespace Network
