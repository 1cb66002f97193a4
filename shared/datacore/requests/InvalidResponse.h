#pragma once

#include "shared/foundation/application/Exceptions.h"

#include <string>

namespace Datacore {

// A server reply (or object XML) that cannot be read. The message is the fixed text people see;
// the detail says what was wrong, for logs and tests.
class EInvalidResponse : public Velmocommons::Exception
{
public:
    explicit EInvalidResponse(std::string detail = {})
        : Velmocommons::Exception("Nieprawidłowa odpowiedź serwera."), m_detail(std::move(detail))
    {
    }

    const std::string& Detail() const { return m_detail; }

private:
    std::string m_detail;
};

[[noreturn]] inline void RaiseInvalidResponse(std::string detail = {})
{
    throw EInvalidResponse(std::move(detail));
}

} // namespace Datacore
