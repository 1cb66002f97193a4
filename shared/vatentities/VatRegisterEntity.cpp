/*
 * Maps one register subject between its JSON object and the entity's fields. Reading looks members
 * up by key, so their order in the input does not matter, and passes nested arrays to the list
 * fields, which clear themselves first. Writing appends pieces of text to the caller's lines in a
 * fixed member order, with the commas placed by hand. The status is held as a number in between,
 * so its text comes back out in lower case whatever case was read.
 */
#include "shared/vatentities/VatRegisterEntity.h"

#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/files/JsonWrite.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/vatentities/VatRegisterJson.h"

#include <jansson.h>

#include <array>

namespace Vatentities {

using namespace Velmocommons;

namespace {

// The index is the status number, so both status methods depend on this order.
constexpr std::array<const char*, 3> StatusTexts = {"czynny", "zwolniony", "niezarejestrowany"};


} // namespace

// The loop stops before the third text, since that one gives the same 2 as an unknown text. Blanks
// are not trimmed: "CZYNNY" gives 0, but "zwolniony " with a trailing blank gives 2.
std::int32_t TVatRegisterEntity::StatusFromText(std::string_view text) const
{
    const std::string lower = AnsiLowerText(text);
    for (std::int32_t status = 0; status < 2; ++status) {
        if (lower == StatusTexts[status]) {
            return status;
        }
    }
    return 2;
}

// The range test comes before the lookup, so -1 or 5 gives "niezarejestrowany" instead of an index
// outside the array.
std::string TVatRegisterEntity::StatusToText() const
{
    return StatusVat >= 0 && StatusVat < 2 ? StatusTexts[StatusVat] : StatusTexts[2];
}

void TVatRegisterEntity::ReadJson(const json_t* object)
{
    Name = JsonGetString(object, "name");
    Nip = JsonGetString(object, "nip");
    StatusVat = StatusFromText(JsonGetString(object, "statusVat"));
    Regon = JsonGetString(object, "regon");
    Pesel = JsonGetString(object, "pesel");
    Krs = JsonGetString(object, "krs");
    ResidenceAddress = JsonGetString(object, "residenceAddress");
    WorkingAddress = JsonGetString(object, "workingAddress");
    // json_object_get lends its reference, so nothing is released here. It gives null for a
    // missing key, which empties the list.
    Representatives.ReadJson(json_object_get(object, "representatives"));
    AuthorizedClerks.ReadJson(json_object_get(object, "authorizedClerks"));
    Partners.ReadJson(json_object_get(object, "partners"));
    RegistrationLegalDate = JsonGetDate(object, "registrationLegalDate");
    RegistrationDenialDate = JsonGetDate(object, "registrationDenialDate");
    RegistrationDenialBasis = JsonGetString(object, "registrationDenialBasis");
    RestorationDate = JsonGetDate(object, "restorationDate");
    RestorationBasis = JsonGetString(object, "restorationBasis");
    RemovalDate = JsonGetDate(object, "removalDate");
    RemovalBasis = JsonGetString(object, "removalBasis");
    AccountNumbers.ReadJson(json_object_get(object, "accountNumbers"));
    HasVirtualAccounts = JsonGetBool(object, "hasVirtualAccounts");
}

// The lines form valid JSON only when taken together, as a single line may hold just a key or a
// comma.
void TVatRegisterEntity::WriteJson(std::vector<std::string>& lines) const
{
    lines.emplace_back("{");
    lines.push_back(JsonStringPair("name", Name) + ",");
    lines.push_back(JsonStringPair("nip", Nip) + ",");
    lines.push_back(JsonStringPair("statusVat", StatusToText()) + ",");
    lines.push_back(JsonStringPair("regon", Regon) + ",");
    lines.push_back(JsonStringPair("pesel", Pesel) + ",");
    lines.push_back(JsonStringPair("krs", Krs) + ",");
    lines.push_back(JsonStringPair("residenceAddress", ResidenceAddress) + ",");
    lines.push_back(JsonStringPair("workingAddress", WorkingAddress) + ",");
    // The table points to the lists because they cannot be copied. Each list ends with its own "]"
    // line, so the comma after it needs a line of its own.
    const std::pair<const char*, const TVatRegisterEntityPersonsList*> personLists[] = {
        {"representatives", &Representatives}, {"authorizedClerks", &AuthorizedClerks}, {"partners", &Partners}};
    for (const auto& [key, list] : personLists) {
        lines.push_back(JsonKeyLine(key));
        list->WriteJson(lines);
        lines.emplace_back(",");
    }
    lines.push_back(JsonDatePair("registrationLegalDate", RegistrationLegalDate) + ",");
    lines.push_back(JsonDatePair("registrationDenialDate", RegistrationDenialDate) + ",");
    lines.push_back(JsonStringPair("registrationDenialBasis", RegistrationDenialBasis) + ",");
    lines.push_back(JsonDatePair("restorationDate", RestorationDate) + ",");
    lines.push_back(JsonStringPair("restorationBasis", RestorationBasis) + ",");
    lines.push_back(JsonDatePair("removalDate", RemovalDate) + ",");
    lines.push_back(JsonStringPair("removalBasis", RemovalBasis) + ",");
    lines.push_back(JsonKeyLine("accountNumbers"));
    AccountNumbers.WriteJson(lines);
    lines.emplace_back(",");
    // The last member carries no comma; a member added after it would need one here.
    lines.push_back(JsonBoolPair("hasVirtualAccounts", HasVirtualAccounts));
    lines.emplace_back("}");
}

} // namespace Vatentities
