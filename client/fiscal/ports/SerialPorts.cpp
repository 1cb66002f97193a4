/*
 * Lists the serial ports that can be opened right now. Names in the folder are matched and sorted,
 * then each is opened exclusively and closed again, so a port in use is left out. The caller owns
 * the descriptor that OpenSerialPortExclusive returns.
 */
#include "client/fiscal/ports/SerialPorts.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <tuple>
#include <unistd.h>

namespace Clientfiscal {

namespace {

// The order here is also the order of the result: every ttyS port comes before any ttyUSB port.
constexpr std::array<std::string_view, 3> PortPrefixes = {"ttyS", "ttyUSB", "ttyACM"};

struct TPortName
{
    // Sorting by number puts ttyS2 before ttyS10.
    std::size_t prefix;
    unsigned number;
    std::string path;
};

} // namespace

int OpenSerialPortExclusive(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd, TIOCEXCL) != 0) {
        // Closing may change errno, and the caller should see why the lock failed.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

std::vector<std::string> DetectSerialPorts(const std::filesystem::path& folder)
{
    std::vector<TPortName> found;
    std::error_code error;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        for (std::size_t p = 0; p < PortPrefixes.size(); ++p) {
            const std::string_view prefix = PortPrefixes[p];
            unsigned number = 0;
            const char* digits = name.data() + std::min(prefix.size(), name.size());
            const auto [end, parsed] = std::from_chars(digits, name.data() + name.size(), number);
            if (name.starts_with(prefix) && parsed == std::errc() && end == name.data() + name.size())
                found.push_back({p, number, entry.path().string()});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const TPortName& a, const TPortName& b) { return std::tie(a.prefix, a.number) < std::tie(b.prefix, b.number); });
    std::vector<std::string> ports;
    for (const TPortName& port : found) {
        const int fd = OpenSerialPortExclusive(port.path);
        if (fd >= 0) {
            ::close(fd);
            ports.push_back(port.path);
        }
    }
    return ports;
}

} // namespace Clientfiscal
