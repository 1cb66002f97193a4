/*
 * Builds the XML text that asks KSeF for an authentication token, from a challenge and the context
 * to sign in to. The context type picks both the element's name and the field that fills it, in
 * two switches that have to stay in step.
 */
#include "client/ksef/api/AuthTokenRequest.h"

#include "shared/foundation/text/StrConv.h"

namespace Ksef2client {

namespace {

const char* ElementOf(int contextType)
{
    // The stored number may match no enumerator; it then falls through the switch to nullptr.
    switch (static_cast<TKsef2ContextType>(contextType)) {
    case TKsef2ContextType::Nip:
        return "Nip";
    case TKsef2ContextType::NipVatUe:
        return "NipVatUe";
    case TKsef2ContextType::InternalId:
        return "InternalId";
    }
    return nullptr;
}

} // namespace

std::string ContextIdentifierOf(const TAuthContext& context)
{
    switch (static_cast<TKsef2ContextType>(context.ContextType)) {
    case TKsef2ContextType::Nip:
        return context.Nip;
    case TKsef2ContextType::NipVatUe:
        return context.NipVatUe;
    case TKsef2ContextType::InternalId:
        return context.InternalId;
    }
    return {};
}

std::string AuthTokenRequestXml(const std::string& challenge, const TAuthContext& context)
{
    using Velmocommons::FilterEntitiesIn;
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
    xml += "<AuthTokenRequest xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"";
    xml += AuthTokenRequestNamespace;
    xml += "\">\r\n";
    xml += "<Challenge>" + FilterEntitiesIn(challenge) + "</Challenge>\r\n";
    xml += "<ContextIdentifier>\r\n";
    // The name and the value come from the same type, so they cannot disagree. For an unknown type
    // ContextIdentifier is still written, but empty.
    if (const char* element = ElementOf(context.ContextType)) {
        xml += std::string("<") + element + ">" + FilterEntitiesIn(ContextIdentifierOf(context)) + "</" + element +
               ">\r\n";
    }
    xml += "</ContextIdentifier>\r\n";
    xml += "<SubjectIdentifierType>certificateSubject</SubjectIdentifierType>\r\n";
    xml += "</AuthTokenRequest>";
    return xml;
}

} // namespace Ksef2client
