#include "server/business/lookups/ViesCheck.h"

#include "server/business/lookups/LookupReply.h"
#include "server/business/request/GxRequest.h"
#include "server/registers/vies/ViesClient.h"
#include "server/registers/vies/ViesExceptions.h"
#include "server/registers/vies/ViesFields.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/Errors.h"

#include <array>

namespace Gxserver {

using namespace Velmocommons;
using namespace Viesclient;

namespace {

constexpr std::string_view ViesReplyRoot = "viesactionreply";

enum TViesCode : std::int64_t { Checked = 0, Unreachable = 1, Unreadable = 2, SoapFault = 3 };

std::string Flag(bool value)
{
    return value ? "1" : "0";
}

// The service's texts are XML character data as it sent them: their references are read back to
// characters here, so that the report escapes each character once.
std::string ServiceText(const std::string& characterData)
{
    return FilterEntitiesOut(characterData);
}

std::vector<std::string> ReportLines(const TViesClient& client)
{
    return {"<viesreport>",
            XmlElementLine("approxmode", Flag(client.ApproxMode)),
            XmlElementLine("countrycode", client.CountryCode),
            XmlElementLine("vatnumber", client.VatNumber),
            XmlElementLine("requestercountrycode", client.RequesterCountryCode),
            XmlElementLine("requestervatnumber", client.RequesterVatNumber),
            XmlElementLine("requestdate", DateTimeToSqlText(client.RequestDate)),
            XmlElementLine("valid", Flag(client.Valid)),
            XmlElementLine("name", ServiceText(client.Name)),
            XmlElementLine("address", ServiceText(client.Address)),
            XmlElementLine("tradername", ServiceText(client.TraderName)),
            XmlElementLine("tradercompanytype", ServiceText(client.TraderCompanyType)),
            XmlElementLine("traderaddress", ServiceText(client.TraderAddress)),
            XmlElementLine("traderstreet", ServiceText(client.TraderStreet)),
            XmlElementLine("traderpostcode", ServiceText(client.TraderPostcode)),
            XmlElementLine("tradercity", ServiceText(client.TraderCity)),
            XmlElementLine("requestidentifier", ServiceText(client.RequestIdentifier)),
            XmlElementLine("unparsedresponse", StrConv_Base64Encode(client.RawReplyText())),
            "</viesreport>"};
}

void ReplyViesAction(TGxRequest& request, TViesCode code, std::string_view message,
                     const std::vector<std::string>& report = {})
{
    ReplyLookup(request, ViesReplyRoot, code, message, report, true);
}

} // namespace

void CheckVies(TGxRequest& request, int)
{
    const auto& fields = request.Fields();
    const std::array required{viesfld_countrycode, viesfld_vatnumber, viesfld_approxmode};
    for (const char* name : required) {
        if (!fields.HasField(name)) {
            request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
            return;
        }
    }
    const TGxServiceSettings& settings = request.ServiceSettings();
    if (!settings.EnableViesSearch) {
        request.ReplyError(Protocol::ERROR_OPERATION_NOT_AVAILABLE);
        return;
    }
    const bool approxMode = fields.GetInteger(viesfld_approxmode) != 0;
    if (approxMode &&
        (!fields.HasField(viesfld_requestercountrycode) || !fields.HasField(viesfld_requestervatnumber))) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }

    TViesClient client(settings.Registers);
    client.CountryCode = fields.GetText(viesfld_countrycode);
    client.VatNumber = fields.GetText(viesfld_vatnumber);
    client.ApproxMode = approxMode;
    if (approxMode) {
        client.RequesterCountryCode = fields.GetText(viesfld_requestercountrycode);
        client.RequesterVatNumber = fields.GetText(viesfld_requestervatnumber);
    }
    try {
        client.Check();
    } catch (const EViesConnectionFault& fault) {
        ReplyViesAction(request, Unreachable, fault.what());
        return;
    } catch (const EViesParseFault& fault) {
        ReplyViesAction(request, Unreadable, fault.what());
        return;
    } catch (const EViesSoapFault& fault) {
        ReplyViesAction(request, SoapFault, fault.what());
        return;
    }
    ReplyViesAction(request, Checked, {}, ReportLines(client));
}

} // namespace Gxserver
