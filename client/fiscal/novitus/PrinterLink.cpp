#include "client/fiscal/novitus/PrinterLink.h"

#include "client/fiscal/ports/SerialPorts.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace Clientfiscal {

namespace {

constexpr int DefaultConnectTimeoutMs = 5000;

[[noreturn]] void Fail(const std::string& what, const std::string& name, int error = errno)
{
    throw Velmocommons::EFileError(what + " " + name + ": " + std::strerror(error));
}

speed_t SpeedOf(int bits)
{
    constexpr std::array<std::pair<int, speed_t>, 10> speeds = {{{110, B110}, {300, B300}, {1200, B1200},
        {2400, B2400}, {4800, B4800}, {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600},
        {115200, B115200}}};
    for (const auto& [value, speed] : speeds)
        if (value == bits)
            return speed;
    return B9600;
}

void SetUpSerial(int fd, const TSerialPortValues& serial, const std::string& name)
{
    termios tty{};
    if (::tcgetattr(fd, &tty) != 0)
        Fail("Cannot read the settings of", name);
    ::cfmakeraw(&tty);
    const speed_t speed = SpeedOf(StrToIntEx(serial.Speed, false));
    ::cfsetispeed(&tty, speed);
    ::cfsetospeed(&tty, speed);
    constexpr std::array<tcflag_t, 5> sizes = {CS5, CS5, CS6, CS7, CS8};
    tty.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    tty.c_cflag |= CLOCAL | CREAD | (serial.DataBits >= 0 && serial.DataBits <= 4 ? sizes[static_cast<std::size_t>(serial.DataBits)] : CS8);
    if (serial.Parity == 1)
        tty.c_cflag |= PARENB | PARODD;
    else if (serial.Parity == 2)
        tty.c_cflag |= PARENB;
    if (serial.StopBits == 1)
        tty.c_cflag |= CSTOPB;
    if (serial.FlowControl == 1)
        tty.c_iflag |= IXON | IXOFF;
    else if (serial.FlowControl == 2)
        tty.c_cflag |= CRTSCTS;
    if (::tcsetattr(fd, TCSANOW, &tty) != 0)
        Fail("Cannot set up", name);
}

int ConnectTcp(const TTcpIpValues& tcp, const std::string& name)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string host = Velmocommons::AnsiTrimText(tcp.Host);
    const std::string port = std::to_string(StrToIntEx(tcp.Port, true));
    if (const int error = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found); error != 0)
        throw Velmocommons::EFileError("Cannot find " + name + ": " + ::gai_strerror(error));
    const int timeout = StrToIntEx(tcp.ConnectionTimeout, true) > 0 ? StrToIntEx(tcp.ConnectionTimeout, true)
                                                                    : DefaultConnectTimeoutMs;
    int lastError = ECONNREFUSED;
    for (addrinfo* address = found; address != nullptr; address = address->ai_next) {
        const int fd = ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            continue;
        int error = ::connect(fd, address->ai_addr, address->ai_addrlen) == 0 ? 0 : errno;
        if (error == EINPROGRESS) {
            pollfd wait{fd, POLLOUT, 0};
            socklen_t length = sizeof(error);
            error = ::poll(&wait, 1, timeout) == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0
                        ? error
                        : ETIMEDOUT;
        }
        if (error == 0) {
            ::freeaddrinfo(found);
            return fd;
        }
        lastError = error;
        ::close(fd);
    }
    ::freeaddrinfo(found);
    Fail("Cannot connect to", name, lastError);
}

} // namespace

TPrinterLink::TPrinterLink(int fd, std::string name) : FFd(fd), FName(std::move(name)) {}

TPrinterLink::~TPrinterLink()
{
    ::close(FFd);
}

void TPrinterLink::Send(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::send(FFd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // A serial port is no socket: write to it instead.
        const ssize_t written = n < 0 && errno == ENOTSOCK ? ::write(FFd, bytes.data(), bytes.size()) : n;
        if (written < 0 && (errno == EINTR || errno == EAGAIN)) {
            pollfd wait{FFd, POLLOUT, 0};
            ::poll(&wait, 1, 1000);
            continue;
        }
        if (written <= 0)
            Fail("Cannot write to", FName);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string TPrinterLink::ReceiveUntil(std::string_view endMark, int timeoutMs)
{
    for (;;) {
        if (const std::size_t at = FPending.find(endMark); at != std::string::npos) {
            std::string reply = FPending.substr(0, at + endMark.size());
            FPending.erase(0, at + endMark.size());
            return reply;
        }
        pollfd wait{FFd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            Fail("No answer from", FName, ETIMEDOUT);
        std::array<char, 4096> buffer{};
        const ssize_t n = ::read(FFd, buffer.data(), buffer.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            Fail("Connection closed by", FName, n == 0 ? ECONNRESET : errno);
        FPending.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

std::unique_ptr<TPrinterLink> OpenPrinterLink(const TPortConfig& config)
{
    switch (config.Connection) {
    case TPortConnection::Serial: {
        const std::string name = Velmocommons::AnsiTrimText(config.Serial.PortName);
        const int fd = OpenSerialPortExclusive(name);
        if (fd < 0)
            Fail("Cannot open", name);
        auto link = std::make_unique<TPrinterLink>(fd, name);
        SetUpSerial(fd, config.Serial, name);
        return link;
    }
    case TPortConnection::TcpIp: {
        const std::string name = Velmocommons::AnsiTrimText(config.TcpIp.Host) + ":" + config.TcpIp.Port;
        return std::make_unique<TPrinterLink>(ConnectTcp(config.TcpIp, name), name);
    }
    case TPortConnection::Hub:
    case TPortConnection::None: break;
    }
    throw Velmocommons::EFileError("The vendor's communication hub is not available on this system.");
}

} // namespace Clientfiscal
