/*
 * Turns search input into a server request and the server's JSON answer back into a report. Typed
 * numbers pass through VatRegisterDigits on the way out. ReadVatRegisterContent checks the
 * answer's shape before it touches the report, and SelectEntity then marks the entity to be shown
 * through a flag on each item.
 */
#include "client/lookups/vatregister/VatRegisterRules.h"

#include "client/lookups/regon/LookupRequests.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/vatentities/VatRegisterFields.h"

#include <jansson.h>

#include <memory>

namespace Clientlookups {

namespace Vr = Vatentities;

std::string VatRegisterDigits(std::string_view text)
{
    return Velmocommons::KeepDigits(text);
}

// Empty text equals its own filtered form and so counts as tidy, while \" 1\" does not because of
// the space.
bool IsTidyVatRegisterValue(std::string_view text)
{
    return text == VatRegisterDigits(text);
}

Datacore::TRequest VatRegisterRequest(const TVatRegisterRequestInput& input)
{
    // The values are filtered here whatever the caller did, so \"526-025-09-95\" leaves as
    // \"5260250995\". An empty value is still sent as an empty field.
    return ExtendedRequest(Protocol::TExtendedAction::GetVatRegisterEntries,
                           {{Vr::vatregfld_searchvaluetype, std::to_string(input.searchType)},
                            {Vr::vatregfld_nip, VatRegisterDigits(input.nip)},
                            {Vr::vatregfld_regon, VatRegisterDigits(input.regon)},
                            {Vr::vatregfld_bankaccount, VatRegisterDigits(input.bankAccount)},
                            {Vr::vatregfld_reportingdate, Velmocommons::DateToSqlText(input.reportingDate)}});
}

void ReadVatRegisterContent(std::string_view content, Vr::TVatRegisterReport& report)
{
    json_error_t error;
    // The parser gets an explicit length, so content need not end in a null character. The smart
    // pointer releases the tree on every exit, exceptions included.
    const std::unique_ptr<json_t, decltype(&json_decref)> root(
        json_loadb(content.data(), content.size(), 0, &error), &json_decref);
    if (root == nullptr || !json_is_object(root.get())) {
        Datacore::RaiseInvalidResponse("the register's answer is no JSON object");
    }
    // A borrowed reference: it is valid only while root lives and must not be released separately.
    // A missing member gives null, which the array check below also refuses.
    const json_t* entities = json_object_get(root.get(), "entities");
    if (!json_is_array(entities)) {
        Datacore::RaiseInvalidResponse("the register's answer has no entities");
    }
    // Both shape checks come before this first write, so an answer refused by them leaves report
    // unchanged.
    report.SearchValueType = static_cast<std::int32_t>(Velmocommons::JsonGetInteger(root.get(), "searchValue"));
    report.Nip = Velmocommons::JsonGetString(root.get(), "nip");
    report.Regon = Velmocommons::JsonGetString(root.get(), "regon");
    report.BankAccount = Velmocommons::JsonGetString(root.get(), "bankAccount");
    report.ReportingDate = Velmocommons::SqlTextToDate(Velmocommons::JsonGetString(root.get(), "reportingDate"));
    report.RequestDateTime =
        Velmocommons::SqlTextToDateTime(Velmocommons::JsonGetString(root.get(), "requestDateTime"));
    report.RequestId = Velmocommons::JsonGetString(root.get(), "requestId");
    report.Entities.ReadJson(entities, false);
}

void SelectEntity(Vr::TVatRegisterReport& report, int index)
{
    // Every item is written, not just the chosen one, which clears an earlier mark. With two
    // entities, index 1 marks the second and index 5 marks none.
    for (int i = 0; i < report.Entities.GetCount(); ++i) {
        report.Entities.GetItem(i)->Selected = i == index;
    }
}

std::string ListedAddress(const Vr::TVatRegisterEntity& entity)
{
    // Trimming serves only the test for blankness; the address is returned as stored, with any
    // outer spaces.
    return Velmocommons::AnsiTrimText(entity.WorkingAddress).empty() ? entity.ResidenceAddress
                                                                      : entity.WorkingAddress;
}

} // namespace Clientlookups
