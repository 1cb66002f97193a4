/*
 * Looks up a company in the REGON registry through SOAP messages built as text. SearchCompanies
 * runs the whole sequence: GetSession logs in with the user key, one search is sent, its result is
 * read into TCompanyInfo, and EndSession logs out. All three send through Exchange, which wraps
 * the body in an envelope and adds the session id as a header where asked. SessionId is the state
 * they share, so GetSession has to succeed before any request that needs the session. Failures
 * reach the caller as exceptions, while a search without a usable company gives false.
 */
#include "server/registers/regon/RegonClient.h"

#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/protocol/Errors.h"
#include "server/registers/regon/RegonAddress.h"
#include "server/registers/regon/RegonExceptions.h"
#include "server/registers/transport/ConnectError.h"
#include "server/registers/transport/HttpsClient.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace Regonclient {

using namespace Velmocommons;

namespace {

// Stored in LastErrorCode before the exception leaves: the first when an exchange fails, the
// second when a login reply cannot be used.
constexpr std::int32_t ConnectErrorCode = 12;
constexpr std::int32_t InvalidResponseCode = 13;

constexpr const char* ActionPrefix = "http://CIS/BIR/PUBL/2014/07/IUslugaBIRzewnPubl/";

// The first group of "<name>(.*)</name>" in the text (case-insensitive, greedy, across lines).
std::optional<std::string> Captured(std::string_view name, std::string_view text)
{
    // The name goes into the pattern as it is, so it must hold no characters special to regular
    // expressions. Group 0 is the whole match and group 1 the text between the tags.
    const std::string n(name);
    std::vector<std::string> groups;
    if (!RegexMatchGroups("<" + n + ">(.*)</" + n + ">", text, &groups) || groups.size() < 2) {
        return std::nullopt;
    }
    return groups[1];
}


// Every value is escaped: a number or key can never reach the envelope's markup.
std::string Line(int tabs, std::string_view tag, std::string_view value)
{
    const std::string t(tag);
    // Only the value is escaped; the tag must be a literal from this code.
    return std::string(tabs, '\t') + "<" + t + ">" + FilterEntitiesIn(value) + "</" + t + ">\r\n";
}

// The body is inserted unescaped, so its values must already have passed through Line. The address
// is repeated in the wsa:To header.
std::string Envelope(const std::string& to, const std::string& action, const std::string& body)
{
    return "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"\r\n"
           "xmlns:ns=\"http://CIS/BIR/PUBL/2014/07\"\r\n"
           "xmlns:dat=\"http://CIS/BIR/PUBL/2014/07/DataContract\">\r\n"
           "\t<soap:Header xmlns:wsa=\"http://www.w3.org/2005/08/addressing\">\r\n" +
           Line(2, "wsa:To", to) + Line(2, "wsa:Action", ActionPrefix + action) +
           "\t</soap:Header>\r\n"
           "\t<soap:Body>\r\n" +
           body +
           "\t</soap:Body>\r\n"
           "</soap:Envelope>\r\n";
}

// The children of the first "dane" element, by name (the first-level text of each).
std::optional<std::map<std::string, std::string>> ReadDane(const std::string& document)
{
    try {
        // A text that is no XML gives no value, while XML without a "dane" element gives an empty
        // map; SearchCompanies turns both into false.
        const XmlDocument parsed = XmlDocument::Parse(document);
        std::map<std::string, std::string> values;
        for (const XmlElement& child : parsed.Root().ChildElements()) {
            if (GetXmlElementName(child) != "dane") {
                continue;
            }
            for (const XmlElement& item : child.ChildElements()) {
                // emplace keeps the first of several children with the same name.
                values.emplace(GetXmlElementName(item), GetXmlContentText(item, 0));
            }
            // Further "dane" elements are ignored, so of several companies found the first is
            // taken.
            break;
        }
        return values;
    } catch (const EXmlError&) {
        return std::nullopt;
    }
}

} // namespace

TRegonClient::TRegonClient(const Registers::TRegisterSettings& settings) : FSettings(settings) {}

// Sends one SOAP action and returns the raw reply body. With withSession the SessionId set by
// GetSession goes along as the "sid" header.
std::string TRegonClient::Exchange(const std::string& action, const std::string& body, bool withSession)
{
    try {
        Registers::THttpsClient http(FSettings);
        if (withSession) {
            http.SetHeaders({"sid: " + SessionId});
        }
        const Registers::THttpReply reply =
            http.Post(FSettings.RegonUrl, Envelope(FSettings.RegonUrl, action, body), "application/soap+xml");
        // Thrown inside the try block, so that the handler below stores the error code for a bad
        // status just as for a failed connection.
        if (reply.Status >= 300) {
            throw Registers::EConnectError("The REGON service answered with HTTP status " +
                                           std::to_string(reply.Status) + ".");
        }
        return reply.Body;
    } catch (const Registers::EConnectError&) {
        LastErrorCode = ConnectErrorCode;
        throw;
    }
}

void TRegonClient::GetSession()
{
    // Tested before anything is sent: without a user key no request is made.
    if (FSettings.RegonUserKey.empty()) {
        LastErrorCode = Protocol::ERROR_OPERATION_NOT_AVAILABLE;
        throw ERegonNotAvailable();
    }
    // The login itself goes without the "sid" header, since there is no session yet.
    const std::string reply = Exchange("Zaloguj",
                                       "\t\t<ns:Zaloguj>\r\n" + Line(3, "ns:pKluczUzytkownika", FSettings.RegonUserKey) +
                                           "\t\t</ns:Zaloguj>\r\n",
                                       false);
    const std::optional<std::string> result = Captured("ZalogujResult", reply);
    if (!result) {
        LastErrorCode = InvalidResponseCode;
        Datacore::RaiseInvalidResponse("no ZalogujResult");
    }
    // The value was cut out of the XML as text, so its entities are still escaped and must be
    // decoded before the checks below.
    const std::string sessionId = AnsiTrimText(FilterEntitiesOut(*result));
    // An empty result is a well-formed answer that means the key was not accepted, unlike a
    // missing result element above.
    if (sessionId.empty()) {
        throw EProtocolError("The REGON service refused the user key.");
    }
    // The id goes back in a request header: nothing in it may end that header.
    if (std::any_of(sessionId.begin(), sessionId.end(), [](unsigned char c) { return c < ' ' || c == 0x7F; })) {
        LastErrorCode = InvalidResponseCode;
        Datacore::RaiseInvalidResponse("session id with control characters");
    }
    // Set only after all checks, so a refused or malformed login does not replace the fields.
    SessionId = sessionId;
    NativeServer = FSettings.RegonUrl;
}

// The id is sent both in the body and in the header. If Exchange throws, the two fields are not
// cleared.
void TRegonClient::EndSession()
{
    Exchange("Wyloguj",
             "\t\t<ns:Wyloguj>\r\n" + Line(3, "ns:pIdentyfikatorSesji", SessionId) + "\t\t</ns:Wyloguj>\r\n", true);
    SessionId.clear();
    NativeServer.clear();
}

// Opens a new session for each call. The chosen key decides which one of the three numbers is
// sent; the other two are ignored even when filled.
bool TRegonClient::SearchCompanies(TSearchKey key, TCompanyInfo& info)
{
    GetSession();
    // Normalised in the caller's structure, so the changed numbers stay there even when no company
    // is found.
    info.Regon = DigitsOf(info.Regon);
    info.Nip = StripNonAlphanumericCopy(info.Nip);
    info.Krs = DigitsOf(info.Krs);

    std::string value;
    switch (key) {
    case TSearchKey::Nip:
        value = Line(4, "dat:Nip", info.Nip);
        break;
    case TSearchKey::Regon:
        value = Line(4, "dat:Regon", info.Regon);
        break;
    case TSearchKey::Krs:
        value = Line(4, "dat:Krs", info.Krs);
        break;
    // Sends the search element without any parameter.
    case TSearchKey::Nothing:
        break;
    }
    const std::string reply = Exchange("DaneSzukajPodmioty",
                                       "\t\t<ns:DaneSzukajPodmioty>\r\n"
                                       "\t\t\t<ns:pParametryWyszukiwania>\r\n" +
                                           value +
                                           "\t\t\t</ns:pParametryWyszukiwania>\r\n"
                                           "\t\t</ns:DaneSzukajPodmioty>\r\n",
                                       true);

    // The reply may come as a multipart (MTOM) message: only the result element is read.
    const std::optional<std::string> result = Captured("DaneSzukajPodmiotyResult", reply);
    if (!result) {
        return false;
    }
    // The result is a second XML document carried as escaped text. It has to be unescaped before
    // it can be parsed.
    const auto dane = ReadDane(UTF8ToUnicode(FilterEntitiesOut(*result)));
    // The service reports a failed search as a "dane" element with an ErrorCode in it, not as an
    // HTTP error.
    if (!dane || dane->contains("ErrorCode")) {
        return false;
    }
    // A field absent from the reply reads as empty text.
    const auto text = [&](const char* name) {
        const auto found = dane->find(name);
        return found == dane->end() ? std::string() : found->second;
    };
    // Also catches the empty map of a reply without a "dane" element, before info is overwritten
    // with empty texts.
    if (text("Nazwa").empty() && text("Regon").empty() && text("Nip").empty()) {
        return false;
    }
    // Krs is not read from the reply and keeps the number the caller gave, in its normalised form.
    info.Nip = text("Nip");
    info.Regon = text("Regon");
    info.Name = text("Nazwa");
    // The order must follow the fields of TRegonAddressParts: street, building, flat, locality,
    // post-office locality, postcode. All are strings, so the compiler would accept a swapped
    // pair.
    info.Address = ComposeRegonAddress({text("Ulica"), text("NrNieruchomosci"), text("NrLokalu"), text("Miejscowosc"),
                                        text("MiejscowoscPoczty"), text("KodPocztowy")});
    try {
        EndSession();
    } catch (const Exception&) {
        // The company was found; a session the service could not close expires by itself.
    }
    return true;
}

} // namespace Regonclient
