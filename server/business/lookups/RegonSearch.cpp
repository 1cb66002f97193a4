/*
 * Looks up one company in the REGON register by the first usable of three keys and replies with
 * its data as XML. SearchRegon checks fields and settings, puts the key into a TCompanyInfo and
 * lets the client search with it; CompanyLines then turns the same object into the content. Once
 * the search starts, each outcome handled here goes out through ReplyLookup, errors included.
 */
#include "server/business/lookups/RegonSearch.h"

#include "server/business/lookups/LookupReply.h"
#include "server/business/request/GxRequest.h"
#include "server/registers/regon/RegonClient.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"

#include <array>
#include <utility>

namespace Gxserver {

using namespace Velmocommons;

namespace {

constexpr std::string_view ReplyRoot = "regonactionreply";
using Protocol::TBusinessError;
constexpr std::string_view CompanyDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

std::vector<std::string> CompanyLines(const Regonclient::TCompanyInfo& info)
{
    return {std::string(CompanyDeclaration),
            "<companyinfo>",
            XmlElementLine("name", info.Name),
            XmlElementLine("address", info.Address),
            XmlElementLine("nip", info.Nip),
            XmlElementLine("regon", info.Regon),
            XmlElementLine("krs", info.Krs),
            "</companyinfo>"};
}

} // namespace

void SearchRegon(TGxRequest& request, int)
{
    const auto& fields = request.Fields();
    // The same index is used for names and for keys below, so both arrays must keep the same order
    // and length.
    constexpr std::array<const char*, 3> names{"nip", "regon", "krs"};
    for (const char* name : names) {
        if (!fields.HasField(name)) {
            request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
            return;
        }
    }
    const TGxServiceSettings& settings = request.ServiceSettings();
    if (!settings.EnableRegonSearch || settings.Registers.RegonUserKey.empty()) {
        request.ReplyError(Protocol::ERROR_OPERATION_NOT_AVAILABLE);
        return;
    }

    using TSearchKey = Regonclient::TRegonClient::TSearchKey;
    Regonclient::TCompanyInfo info;
    // Each key points at the member of info that receives the value, so info has to be declared
    // first and outlive the array.
    const std::array<std::pair<std::string*, TSearchKey>, 3> keys{
        {{&info.Nip, TSearchKey::Nip}, {&info.Regon, TSearchKey::Regon}, {&info.Krs, TSearchKey::Krs}}};
    TSearchKey key = TSearchKey::Nothing;
    // The loop ends with the first value that is not blank. With nip "  ", regon "123" and krs
    // "456" the search is by regon, and krs is not read.
    for (std::size_t i = 0; i < names.size() && key == TSearchKey::Nothing; ++i) {
        const std::string value = AnsiTrimText(fields.GetText(names[i]));
        if (!value.empty()) {
            *keys[i].first = value;
            key = keys[i].second;
        }
    }
    // All the fields are present but blank, which is answered with a different error from a
    // missing field.
    if (key == TSearchKey::Nothing) {
        request.ReplyError(Code(TBusinessError::GXERROR_INVALID_REQUEST));
        return;
    }

    Regonclient::TRegonClient client(settings.Registers);
    // These starting values are also the answer when the search returns false without an
    // exception: code 0, an empty message and empty content.
    std::int64_t code = 0;
    std::string message;
    std::vector<std::string> content;
    try {
        if (client.SearchCompanies(key, info)) {
            content = CompanyLines(info);
        }
    } catch (const Exception& error) {
        // The code comes from the client, not from the exception, which is why the client is
        // declared outside the try block.
        code = client.LastErrorCode;
        message = error.what();
    }
    ReplyLookup(request, ReplyRoot, code, message, content, true);
}

} // namespace Gxserver
