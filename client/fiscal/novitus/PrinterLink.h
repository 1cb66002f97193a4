#pragma once

// The byte stream to a vendor printer: a serial port or a TCP connection, both a descriptor read
// with a time limit. Opening and every failure raise EFileError naming the port.

#include "client/fiscal/ports/PortConfigString.h"

#include <memory>
#include <string>
#include <string_view>

namespace Clientfiscal {

class TPrinterLink
{
public:
    // Takes the open descriptor.
    TPrinterLink(int fd, std::string name);
    TPrinterLink(const TPrinterLink&) = delete;
    TPrinterLink& operator=(const TPrinterLink&) = delete;
    ~TPrinterLink();

    void Send(std::string_view bytes);
    // The bytes up to and including the first end mark; EFileError when the time limit (per wait)
    // passes or the other side closes first.
    std::string ReceiveUntil(std::string_view endMark, int timeoutMs);

private:
    int FFd;
    std::string FName;
    std::string FPending;
};

// Opens the port of the configuration: the serial port set up as configured, or TCP/IP with the
// connection time-out. The hub has no Linux counterpart and is refused.
std::unique_ptr<TPrinterLink> OpenPrinterLink(const TPortConfig& config);

} // namespace Clientfiscal
