/*
 * Turns a tree of named values into the JSON text of a request. The chained adders append members
 * in call order and keep plain values as finished JSON text; a nested body stays an object until
 * Text() writes it. Text() supplies the outer braces and Write() descends through the nesting, so
 * output order is the order of the calls. SetJsonBody() then puts that text on a request.
 */
#include "client/ksef/api/JsonBody.h"

#include "shared/restclient/RestRequest.h"

#include <cstdio>

namespace Ksef2client {

void SetJsonBody(Restclient::TRestRequest& request, const TJsonBody& body)
{
    request.Method = Restclient::TRestMethod::Post;
    request.Bodies.AddText(body.Text());
    request.ContentType = "application/json";
    request.CharSet = "UTF-8";
}

std::string JsonQuoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                quoted += escaped;
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

TJsonBody& TJsonBody::String(std::string name, std::string_view value)
{
    FMembers.push_back({std::move(name), JsonQuoted(value), nullptr});
    return *this;
}

TJsonBody& TJsonBody::Literal(std::string name, std::string literal)
{
    FMembers.push_back({std::move(name), std::move(literal), nullptr});
    return *this;
}

TJsonBody& TJsonBody::Number(std::string name, std::int64_t value)
{
    FMembers.push_back({std::move(name), std::to_string(value), nullptr});
    return *this;
}

TJsonBody& TJsonBody::Bool(std::string name, bool value)
{
    FMembers.push_back({std::move(name), value ? "true" : "false", nullptr});
    return *this;
}

// The nested body is moved into shared, constant storage, so copies of the outer body share it and
// later calls cannot alter it.
TJsonBody& TJsonBody::Object(std::string name, TJsonBody object)
{
    FMembers.push_back({std::move(name), {}, std::make_shared<const TJsonBody>(std::move(object))});
    return *this;
}

void TJsonBody::Write(std::string& text, int depth) const
{
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    for (std::size_t i = 0; i < FMembers.size(); ++i) {
        const TMember& member = FMembers[i];
        // No comma after the last member, since JSON forbids a trailing one; an empty body writes
        // no member lines.
        const char* comma = i + 1 < FMembers.size() ? "," : "";
        text += indent + JsonQuoted(member.Name) + ": ";
        if (member.Object) {
            text += "{\r\n";
            member.Object->Write(text, depth + 1);
            text += indent + "}" + comma + "\r\n";
        } else {
            text += member.Literal + comma + "\r\n";
        }
    }
}

std::string TJsonBody::Text() const
{
    std::string text = "{\r\n";
    Write(text, 1);
    return text + "}\r\n";
}

} // namespace Ksef2client
