#pragma once

// The machine's serial ports: the devices ttyS*, ttyUSB* and ttyACM* that can be opened now. A port
// is opened for this program alone (TIOCEXCL, and an exclusive lock that even root's opens respect),
// so a port another program holds that way is not offered.

#include <filesystem>
#include <string>
#include <vector>

namespace Clientfiscal {

// The paths of the ports that open, in the order ttyS, ttyUSB, ttyACM, each by number.
std::vector<std::string> DetectSerialPorts(const std::filesystem::path& folder = "/dev");

// The descriptor of the port opened non-blocking, without becoming the controlling terminal, and
// held exclusively; -1 (errno set) when it cannot be opened or another holds it.
int OpenSerialPortExclusive(const std::string& path);

} // namespace Clientfiscal
