/*
 * Runs one search of the VAT payer register and replies with the report as JSON inside the look-up
 * XML. GetVatRegisterEntries checks the request, fills a TVatRegisterReport with one search value
 * and the date, and lets the client complete it. ReportLines writes a successful report;
 * ReplyVatRegisterError explains a search that returned false by the flags left in the client.
 */
#include "server/business/lookups/VatRegisterLookup.h"

#include "server/business/lookups/JsonMember.h"
#include "server/business/lookups/LookupReply.h"
#include "server/business/request/GxRequest.h"
#include "server/registers/vatregister/VatRegisterClient.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/Errors.h"
#include "shared/vatentities/VatRegisterFields.h"

#include <array>

namespace Gxserver {

using namespace Velmocommons;
using namespace Vatentities;
using namespace Vatregisterclient;

namespace {

constexpr std::string_view VatRegisterReplyRoot = "vatregisteractionreply";
constexpr std::string_view TextSection = "VATREGISTERCLIENT";

// These numbers go out as the code of the reply, so clients depend on them and they must not be
// renumbered.
enum TVatRegisterCode : std::int64_t { Found = 0, Failed = 1, ServiceFault = 2, ParseFault = 3, NotFound = 4 };

// Connects the type number of the request with the field that carries the value and the report
// member that takes it.
struct TSearchKind
{
    std::int32_t Type;
    const char* Field;
    std::string TVatRegisterReport::*Value;
};

constexpr std::array<TSearchKind, 3> Kinds{{
    {1, vatregfld_nip, &TVatRegisterReport::Nip},
    {2, vatregfld_regon, &TVatRegisterReport::Regon},
    {3, vatregfld_bankaccount, &TVatRegisterReport::BankAccount},
}};

// An unknown type gives a null pointer, which the caller must check before using the kind.
const TSearchKind* KindOf(std::int32_t type)
{
    for (const TSearchKind& kind : Kinds) {
        if (kind.Type == type) {
            return &kind;
        }
    }
    return nullptr;
}

std::vector<std::string> ReportLines(const TVatRegisterReport& report)
{
    // The object is put together by hand around the encoded members, so each member line adds its
    // own comma. The entities come last and take none; WriteJson appends their value after the
    // name.
    std::vector<std::string> lines{"{",
                                   JsonIntegerMember("searchValue", report.SearchValueType) + ",",
                                   JsonTextMember("nip", report.Nip) + ",",
                                   JsonTextMember("regon", report.Regon) + ",",
                                   JsonTextMember("bankAccount", report.BankAccount) + ",",
                                   JsonTextMember("reportingDate", JsonDateText(report.ReportingDate)) + ",",
                                   JsonTextMember("requestDateTime", JsonDateTimeText(report.RequestDateTime)) +
                                       ",",
                                   JsonTextMember("requestId", report.RequestId) + ",",
                                   "\"entities\": "};
    report.Entities.WriteJson(lines);
    lines.emplace_back("}");
    return lines;
}

// Meant for a search that returned false without throwing. A parse failure is checked first, then
// an error of the service; with neither flag set, the register simply had no match.
void ReplyVatRegisterError(TGxRequest& request, const TVatRegisterClient& client)
{
    // The message texts are looked up in the language of the request, not in one fixed for the
    // server.
    const TShellIndex shell = request.Language();
    if (client.ParseFailed) {
        ReplyLookup(request, VatRegisterReplyRoot, ParseFault,
                    GTL_LngStrW_2(shell, TextSection, "VATREGERROR_PARSE_FAULT", client.ParseErrorText));
    } else if (client.ServiceError) {
        ReplyLookup(
            request, VatRegisterReplyRoot, ServiceFault,
            GTL_LngStrW_2(shell, TextSection, "VATREGERROR_SERVICE_FAULT", client.ServiceErrorMessage));
    } else {
        ReplyLookup(request, VatRegisterReplyRoot, NotFound,
                    GTL_LngStrW_2(shell, TextSection, "VATREGERROR_NOT_FOUND"));
    }
}

} // namespace

void GetVatRegisterEntries(TGxRequest& request, int)
{
    const auto& fields = request.Fields();
    if (!fields.HasField(vatregfld_searchvaluetype) || !fields.HasField(vatregfld_reportingdate)) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    const TSearchKind* kind = KindOf(fields.GetInteger(vatregfld_searchvaluetype));
    // An unknown type passes this check, since it has no field to require. It is refused only
    // after the setting has been checked, so with the look-up switched off the reply is that it is
    // not available, whatever the type.
    if (kind != nullptr && !fields.HasField(kind->Field)) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    const TGxServiceSettings& settings = request.ServiceSettings();
    if (!settings.EnableVatRegisterSearch) {
        request.ReplyError(Protocol::ERROR_OPERATION_NOT_AVAILABLE);
        return;
    }
    // The register knows only the three kinds: another one is a request no search can answer.
    if (kind == nullptr) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST_PARAM);
        return;
    }

    TVatRegisterReport report;
    report.SearchValueType = kind->Type;
    // Only the member belonging to the kind is filled before the search: type 2 copies the regon
    // field into Regon and leaves Nip and BankAccount as they were constructed.
    report.*kind->Value = fields.GetText(kind->Field);
    report.ReportingDate = fields.GetDate(vatregfld_reportingdate);

    // The client lives outside the try block because its flags and texts are still needed for the
    // error reply after the search.
    TVatRegisterClient client(settings.Registers);
    bool found = false;
    try {
        found = client.Search(report);
    } catch (const Exception& error) {
        ReplyLookup(request, VatRegisterReplyRoot, Failed, error.what());
        // An exception ends the request here with its own text, so the flags of the client are not
        // consulted in this case.
        return;
    }
    if (!found) {
        ReplyVatRegisterError(request, client);
        return;
    }
    // Success carries an empty message, and the element goes out on a single line, the default of
    // ReplyLookup.
    ReplyLookup(request, VatRegisterReplyRoot, Found, {}, ReportLines(report));
}

} // namespace Gxserver
