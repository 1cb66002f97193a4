#pragma once

#include "shared/vatentities/VatRegisterAccountNumber.h"
#include "shared/vatentities/VatRegisterList.h"

struct json_t;

namespace Vatentities {

// The bank account numbers of a register subject, owned by the list.
class TVatRegisterAccountNumbersList : public TVatRegisterList<TVatRegisterAccountNumber>
{
public:
    // Clears the list, then one number per array item in order; an item that is no string gives
    // an empty number.
    virtual void ReadJson(const json_t* array);
    // One line: the numbers as a JSON array, an empty number as null; "[]" when empty.
    virtual void WriteJson(std::vector<std::string>& lines) const;
};

} // namespace Vatentities
