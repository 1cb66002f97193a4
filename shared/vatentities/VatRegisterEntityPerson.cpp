/*
 * Maps one person or company between its JSON object and five text fields, reading by key and
 * writing in a fixed order.
 */
#include "shared/vatentities/VatRegisterEntityPerson.h"

#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/files/JsonWrite.h"

namespace Vatentities {

using Velmocommons::JsonGetString;
using Velmocommons::JsonStringPair;

// A person given only as {"firstName": ...} gets four empty texts, so values from an earlier read
// do not remain.
void TVatRegisterEntityPerson::ReadJson(const json_t* object)
{
    CompanyName = JsonGetString(object, "companyName");
    FirstName = JsonGetString(object, "firstName");
    LastName = JsonGetString(object, "lastName");
    Pesel = JsonGetString(object, "pesel");
    Nip = JsonGetString(object, "nip");
}

void TVatRegisterEntityPerson::WriteJson(std::vector<std::string>& lines) const
{
    lines.emplace_back("{");
    lines.push_back(JsonStringPair("companyName", CompanyName) + ",");
    lines.push_back(JsonStringPair("firstName", FirstName) + ",");
    lines.push_back(JsonStringPair("lastName", LastName) + ",");
    lines.push_back(JsonStringPair("pesel", Pesel) + ",");
    // No comma here, as this is the last member, nor after "}": the list that holds the person
    // writes the separator.
    lines.push_back(JsonStringPair("nip", Nip));
    lines.emplace_back("}");
}

} // namespace Vatentities
