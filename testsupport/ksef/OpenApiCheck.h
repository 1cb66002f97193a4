#pragma once

// The KSeF API as its published description (../shared/schemas/ksef-api/open-api.json) lays it
// out: which call a request is, and what is wrong with it — path parameters against their schemas,
// a JSON body's members (required ones present, every one known, of its type, nested objects too),
// a body where the call takes none — and the form codes it lists for online sessions.

#include <string>
#include <vector>

struct json_t;

namespace KsefTest {

// One row of the description's table of the schemas an online session may be opened for, with the
// file name of the schema it links to.
struct TFormCode
{
    std::string SystemCode;
    std::string SchemaVersion;
    std::string Value;
    std::string SchemaFile;
};

class TOpenApi
{
public:
    // The description beside the repository; throws when it is missing.
    TOpenApi();
    ~TOpenApi();
    TOpenApi(const TOpenApi&) = delete;
    TOpenApi& operator=(const TOpenApi&) = delete;

    // "GET /auth/{referenceNumber}" for a path below the API's base ("/auth/2025..."); empty when
    // the API has no such call.
    std::string EndpointOf(const std::string& method, const std::string& path) const;

    std::vector<std::string> Complaints(const std::string& method, const std::string& path,
                                        const std::string& contentType, const std::string& body) const;

    // The table of the online session's form codes, in its order.
    std::vector<TFormCode> OnlineSessionFormCodes() const;

private:
    json_t* FSpec = nullptr;
};

} // namespace KsefTest
