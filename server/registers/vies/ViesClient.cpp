/*
 * Asks VIES about one VAT number by building a SOAP envelope as text, posting it and picking the
 * values out of the reply with regular expressions. Check runs SendRequest and then ParseReply,
 * which share the reply through RawReply; ParseReply can also be given lines to read instead.
 * CountryCode and VatNumber hold the question and then the answer, so ParseReply compares the two
 * before it finishes. ApproxMode decides the operation sent, the response element looked for and
 * the fields read.
 */
#include "server/registers/vies/ViesClient.h"

#include "shared/foundation/dates/Iso8601.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "server/registers/transport/ConnectError.h"
#include "server/registers/transport/HttpsClient.h"
#include "server/registers/vies/ViesExceptions.h"

namespace Viesclient {

using namespace Velmocommons;

namespace {

constexpr const char* SoapEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* CheckVatNamespace = "urn:ec.europa.eu:taxud:vies:services:checkVat:types";

// The element of that name with any namespace prefix and attributes; the first group runs from the
// end of its first start tag to the last end tag of the name.
std::string ElementPattern(std::string_view name)
{
    const std::string n(name);
    // Word characters and a colon may precede the name: for valid, an element written ns2:valid
    // with the content true matches, and the group is true.
    return "<[\\s]*[\\w]*[:]*" + n + ".*?>(.*)<[\\s]*\\/[\\s]*[\\w]*[:]*" + n + "[\\s]*>";
}

// The first group of the element in the text, when it matches with a group.
std::optional<std::string> MatchElement(std::string_view name, std::string_view text)
{
    std::vector<std::string> groups;
    if (!RegexMatchGroups(ElementPattern(name), text, &groups) || groups.size() < 2) {
        return std::nullopt;
    }
    return groups[1];
}



// The service writes its request date as an xsd:date, often with a zone ("2024-01-31+01:00"): that
// is the day itself, not a time of it.
TDateTime ReadRequestDate(std::string_view untrimmed)
{
    std::string text = AnsiTrimText(untrimmed);
    // In "2024-01-31+01:00" the character at index 10 is a plus sign, so the text is cut to
    // "2024-01-31"; a T there starts a time and the text stays whole.
    if (text.size() > 10 && text[10] != 'T' && text[10] != 't') {
        text.resize(10);
    }
    TDateTime value = 0;
    return TryIso8601ToDateTime(text, value) ? value : 0;
}

// The tns1 prefix is declared by the operation element in Envelope, so the result belongs inside
// that element.
std::string Element(std::string_view name, std::string_view value)
{
    const std::string n(name);
    return "<tns1:" + n + ">" + FilterEntitiesIn(UnicodeToUTF8(value)) + "</tns1:" + n + ">";
}

} // namespace

TViesClient::TViesClient(const Registers::TRegisterSettings& settings) : FSettings(settings) {}

// ParseReply dereferences the response after the branch that raises, so an override must throw and
// not return.
void TViesClient::RaiseParseFault() const
{
    throw EViesParseFault("VIES webservice response parse fault.");
}

void TViesClient::RaiseSoapFault(const std::string& faultText) const
{
    // An empty text gives "VIES webservice SOAP fault." and the text X gives "VIES webservice SOAP
    // fault: X".
    throw EViesSoapFault("VIES webservice SOAP fault" + (faultText.empty() ? std::string(".") : ": " + faultText));
}

void TViesClient::RaiseConnectionFault(const std::string& message) const
{
    throw EViesConnectionFault(message);
}

void TViesClient::Check()
{
    SendRequest();
    ParseReply();
}

std::string TViesClient::Envelope() const
{
    const std::string operation = ApproxMode ? "checkVatApprox" : "checkVat";
    std::string envelope = "<s11:Envelope xmlns:s11='" + std::string(SoapEnvelopeNamespace) + "'><s11:Body><tns1:" +
                           operation + " xmlns:tns1='" + CheckVatNamespace + "'>" +
                           Element("countryCode", CountryCode) + Element("vatNumber", VatNumber);
    if (ApproxMode) {
        envelope += Element("requesterCountryCode", RequesterCountryCode) +
                    Element("requesterVatNumber", RequesterVatNumber);
    }
    return envelope + "</tns1:" + operation + "></s11:Body></s11:Envelope>";
}

void TViesClient::SendRequest()
{
    Registers::THttpReply reply;
    try {
        Registers::THttpsClient http(FSettings);
        // SOAP 1.1 over HTTP requires a SOAPAction header, here with an empty quoted value.
        http.SetHeaders({"SOAPAction: \"\""});
        reply = http.Post(TestMode ? FSettings.ViesTestUrl : FSettings.ViesUrl, Envelope(), "text/xml; charset=utf-8");
    } catch (const Registers::EConnectError& error) {
        RaiseConnectionFault(error.what());
    }
    // The service sends its SOAP faults with status 500: they are its answer, read as such.
    if (reply.Status >= 300 && !MatchElement("Fault", reply.Body)) {
        // A 502 with an HTML page ends here and RawReply keeps its earlier content, while a 500
        // holding a Fault element goes on to ParseReply.
        RaiseConnectionFault("The VIES service answered with HTTP status " + std::to_string(reply.Status) + ".");
    }
    RawReply = ResourceBytesToLines(reply.Body);
}

std::string TViesClient::RawReplyText() const
{
    std::string text;
    for (const std::string& line : RawReply) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void TViesClient::ParseReply(const std::optional<std::vector<std::string>>& lines)
{
    if (lines) {
        RawReply = *lines;
        // The mode must follow the given lines before the response element is chosen below;
        // otherwise an approximate reply would be searched for checkVatResponse and raise a parse
        // fault.
        ApproxMode = MatchElement("checkVatApproxResponse", RawReplyText()).has_value();
    }
    const std::string text = UTF8ToUnicode(RawReplyText());
    const std::optional<std::string> response =
        MatchElement(ApproxMode ? "checkVatApproxResponse" : "checkVatResponse", text);
    if (!response) {
        if (const std::optional<std::string> fault = MatchElement("Fault", text)) {
            RaiseSoapFault(MatchElement("faultstring", *fault).value_or(std::string()));
        }
        RaiseParseFault();
    }
    // Kept before the reply overwrites both fields, for the comparison at the end.
    const std::string askedVatNumber = VatNumber;
    const std::string askedCountryCode = CountryCode;
    if (response->empty()) {
        RaiseParseFault();
    }

    // These record that an element was present, not what it held: a blank vatNumber still sets
    // hasVatNumber.
    bool hasCountryCode = false;
    bool hasVatNumber = false;
    bool hasRequestDate = false;
    bool hasValid = false;
    bool hasRequestIdentifier = false;
    const auto child = [&](std::string_view name) { return MatchElement(name, *response); };
    // A blank value leaves the asked one in place, so the comparison at the end still holds for
    // that field.
    const auto setIfNotBlank = [](std::string& field, const std::string& value) {
        if (!AnsiTrimText(value).empty()) {
            field = value;
        }
    };
    if (const auto value = child("countryCode")) {
        setIfNotBlank(CountryCode, *value);
        hasCountryCode = true;
    }
    if (const auto value = child("vatNumber")) {
        setIfNotBlank(VatNumber, *value);
        hasVatNumber = true;
    }
    if (const auto value = child("requestDate")) {
        RequestDate = ReadRequestDate(*value);
        hasRequestDate = true;
    }
    if (const auto value = child("valid")) {
        Valid = AnsiTrimText(*value) == "true";
        hasValid = true;
    }
    const std::pair<const char*, std::string*> texts[] = {
        {"traderName", &TraderName},       {"traderCompanyType", &TraderCompanyType},
        {"traderAddress", &TraderAddress}, {"traderStreet", &TraderStreet},
        {"traderPostcode", &TraderPostcode}, {"traderCity", &TraderCity},
        {"name", &Name},                   {"address", &Address},
    };
    for (const auto& [name, field] : texts) {
        // Names beginning with trader are read in approximate mode, name and address in the plain
        // one; skipped or absent elements leave their fields as they were.
        const bool traderField = std::string_view(name).starts_with("trader");
        if (traderField != ApproxMode) {
            continue;
        }
        if (const auto value = child(name)) {
            *field = *value;
        }
    }
    if (ApproxMode) {
        if (const auto value = child("requestIdentifier")) {
            RequestIdentifier = *value;
            hasRequestIdentifier = true;
        }
    }

    if (!hasCountryCode || !hasVatNumber || !hasRequestDate || !hasValid || (ApproxMode && !hasRequestIdentifier)) {
        RaiseParseFault();
    }
    // The echoed number is compared for a valid answer alone and without regard to case: pl and PL
    // agree, while a valid answer for another number raises a parse fault.
    if (Valid && (AnsiLowerText(VatNumber) != AnsiLowerText(askedVatNumber) ||
                  AnsiLowerText(CountryCode) != AnsiLowerText(askedCountryCode))) {
        RaiseParseFault();
    }
}

void TViesClient::CopyToReport(TViesReport& report) const
{
    // Assigning through the base reference copies the whole TViesValues part, so a field added
    // there is copied too.
    static_cast<TViesValues&>(report) = *this;
    report.UnparsedResponse = RawReplyText();
}

} // namespace Viesclient
