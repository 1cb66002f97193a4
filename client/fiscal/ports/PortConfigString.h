#pragma once

// The port configuration string of the vendor's printers: how the control reaches the printer, as
// "name=value" pairs joined with ";". Three forms: a serial port (any port name but "TCP/IP" and
// the hub's), TCP/IP, and a channel of the vendor's communication hub. The values here are those of
// the port dialog's controls; a list entry not chosen is -1 and is written as 0 or empty.

#include <string>
#include <string_view>

namespace Clientfiscal {

enum class TPortConnection { None = -1, Serial, TcpIp, Hub };

struct TSerialPortValues
{
    std::string PortName;
    // Indexes into the lists below; -1 when none is chosen.
    int DataBits = 4;
    // The chosen or typed speed.
    std::string Speed = "9600";
    int Parity = 0;
    int StopBits = 0;
    int FlowControl = 0;
    std::string ReadTimeout = "20000";
    std::string WriteTimeout = "2500";
    bool UseReadBuffer = true;

    bool operator==(const TSerialPortValues&) const = default;
};

struct TTcpIpValues
{
    std::string Host;
    std::string Port;
    std::string ConnectionTimeout;
    std::string Timeout;

    bool operator==(const TTcpIpValues&) const = default;
};

struct THubValues
{
    std::string ChannelId;
    std::string ChannelName;
    std::string LinkName;
    std::string Timeout;
    bool ConnectAsMaster = false;

    bool operator==(const THubValues&) const = default;
};

struct TPortConfig
{
    TPortConnection Connection = TPortConnection::Serial;
    TSerialPortValues Serial;
    TTcpIpValues TcpIp;
    THubValues Hub;

    bool operator==(const TPortConfig&) const = default;
};

inline constexpr std::string_view TcpIpPortName = "TCP/IP";
inline constexpr std::string_view HubPortName = "OICCommHub";
// The list entries of the dialog, in order: the written values.
inline constexpr std::string_view DataBitsValues[] = {"4", "5", "6", "7", "8"};
inline constexpr std::string_view SpeedValues[] = {"110", "300", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
inline constexpr std::string_view ParityValues[] = {"N", "O", "E", "S", "M"};
inline constexpr std::string_view StopBitsValues[] = {"1", "2"};
inline constexpr std::string_view FlowControlValues[] = {"N", "X", "H"};

// The digits of the text wherever they stand, with a leading minus sign when allowed; 0 when
// nothing is left or it does not read (a lone sign, overflow). "9600 bps" is 9600, "1a2" is 12.
int StrToIntEx(std::string_view text, bool allowNegative);

// The dialog's values of the string over its defaults; a string of no known form gives the serial
// defaults. Names match without regard to letter case.
TPortConfig PortConfigFromString(std::string_view text);
// The string of the values; empty when no connection is chosen.
std::string PortConfigString(const TPortConfig& config);
// The first free-text value holding ";" or "=", which would break the string, as the key of its
// label; empty when none does.
std::string PortConfigBreakingField(const TPortConfig& config);

} // namespace Clientfiscal
