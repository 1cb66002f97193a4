#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Restclient {
class TRestRequest;
}

namespace Ksef2client {

// A request body written as KSeF's calls lay it out: one member per line, a tab per nesting level,
// every line ended by CR LF; strings escaped for JSON.
class TJsonBody
{
public:
    TJsonBody& String(std::string name, std::string_view value);
    TJsonBody& Number(std::string name, std::int64_t value);
    TJsonBody& Bool(std::string name, bool value);
    TJsonBody& Object(std::string name, TJsonBody object);
    // A value written as it is (an array the caller has laid out).
    TJsonBody& Literal(std::string name, std::string literal);

    std::string Text() const;

private:
    struct TMember
    {
        std::string Name;
        std::string Literal;
        std::shared_ptr<const TJsonBody> Object;
    };

    void Write(std::string& text, int depth) const;

    std::vector<TMember> FMembers;
};

// The request made a POST of the body as "application/json" in UTF-8.
void SetJsonBody(Restclient::TRestRequest& request, const TJsonBody& body);

// The text as a JSON string literal, quotes included.
std::string JsonQuoted(std::string_view text);

} // namespace Ksef2client
