#pragma once

#include <string>

namespace Ksef2client {

// The kinds of the context an authorisation is made for (the numbers are stored).
enum class TKsef2ContextType
{
    Nip = 0,
    NipVatUe = 1,
    InternalId = 2,
};

inline constexpr const char* AuthTokenRequestNamespace = "http://ksef.mf.gov.pl/auth/token/2.0";

struct TAuthContext
{
    int ContextType = 0;
    std::string Nip;
    std::string NipVatUe;
    std::string InternalId;
};

// The unsigned authentication token request, its lines joined with CR LF; another context type
// writes no identifier line. The texts are escaped for XML.
std::string AuthTokenRequestXml(const std::string& challenge, const TAuthContext& context);

// The identifier the context type names: Nip, NipVatUe or InternalId; empty for another type.
std::string ContextIdentifierOf(const TAuthContext& context);

} // namespace Ksef2client
