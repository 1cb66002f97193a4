#pragma once

#include "shared/vatentities/VatRegisterEntityPerson.h"
#include "shared/vatentities/VatRegisterList.h"

namespace Vatentities {

// The persons of one role of a register subject, owned by the list.
class TVatRegisterEntityPersonsList : public TVatRegisterList<TVatRegisterEntityPerson>
{
public:
    // Clears the list, then one person per array item in order; a null or non-array value leaves
    // it empty.
    virtual void ReadJson(const json_t* array);
    // "[", each person's lines with "," between two, "]".
    virtual void WriteJson(std::vector<std::string>& lines) const { WriteItemLines(lines); }
};

} // namespace Vatentities
