#pragma once

#include <string>

namespace Vatentities {

// One bank account number of a subject of the VAT payer register.
struct TVatRegisterAccountNumber
{
    std::string Number;
};

} // namespace Vatentities
