#pragma once

#include <string>
#include <vector>

struct json_t;

namespace Vatentities {

// A person or company tied to a subject of the VAT payer register (representative, authorised
// clerk, partner), read from and written as the register's JSON object.
class TVatRegisterEntityPerson
{
public:
    virtual ~TVatRegisterEntityPerson() = default;

    // Overwrites every field; a null object or a missing member gives the empty text.
    virtual void ReadJson(const json_t* object);
    // Appends "{", the five member lines, "}".
    virtual void WriteJson(std::vector<std::string>& lines) const;

    std::string CompanyName;
    std::string FirstName;
    std::string LastName;
    std::string Pesel;
    std::string Nip;
};

} // namespace Vatentities
