#pragma once

#include <string>

namespace Vatregisterclient {

// One bank account number of a subject of the VAT payer register.
struct TVatRegisterAccountNumber
{
    std::string Number;
};

} // namespace Vatregisterclient
