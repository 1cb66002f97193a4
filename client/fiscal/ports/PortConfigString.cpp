/*
 * Turns the port configuration string into the dialog's values and back. Reading splits the text
 * into pairs, tells the form by how the text begins, and fills only that connection's group over
 * the defaults. Writing picks the group by the chosen connection and joins its pairs in a fixed
 * order that the reader's prefixes rely on. The format has no escaping, so PortConfigBreakingField
 * is what tells whether the free texts can be written and read back unchanged.
 */
#include "client/fiscal/ports/PortConfigString.h"

#include "shared/foundation/numbers/VatRateTexts.h"
#include <cctype>

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <vector>

namespace Clientfiscal {

namespace {

using Velmocommons::AnsiTrimText;

// The form is told by the string's beginning, as far as these prefixes reach.
constexpr std::string_view HubPrefix = "PortName=OICCommHub;HubChannelID=";
// Host must follow the port name at once. "PortName=TCP/IP;Port=1;Host=x" does not match, and
// since its name is not a serial one either, it gives the serial defaults.
constexpr std::string_view TcpIpPrefix = "PortName=TCP/IP;Host=";
constexpr std::string_view PortNameKey = "PortName=";

bool SameText(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal would otherwise read past a shorter second
    // text. The casts are needed because tolower is undefined for negative char values, such as
    // bytes of UTF-8 text.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

// Items end at each ";"; a leading ";" ends nothing, and a trailing one adds no empty item.
std::vector<std::string_view> SplitItems(std::string_view text)
{
    // The items are views into the caller's text, not copies. A doubled ";" inside the text does
    // give an empty item, which the lookup skips because it has no "=".
    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ';')
            continue;
        if (i > 0)
            items.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    if (start < text.size())
        items.push_back(text.substr(start));
    return items;
}

// Holds views only, so the text it was built from must outlive it. Value returns a copy, which may
// be kept.
class TPairs
{
public:
    explicit TPairs(std::string_view text) : FItems(SplitItems(text)) {}

    // The value of the first item of that name; empty when none.
    std::string Value(std::string_view name) const
    {
        for (std::string_view item : FItems) {
            // The split is at the first "=", so "Host=a=b" gives the value "a=b". Nothing is
            // trimmed.
            const std::size_t equals = item.find('=');
            if (equals != std::string_view::npos && SameText(item.substr(0, equals), name))
                return std::string(item.substr(equals + 1));
        }
        return {};
    }

private:
    std::vector<std::string_view> FItems;
};

// The index of the entry equal to the value (letter case ignored); nullopt when none.
std::optional<int> EntryOf(std::span<const std::string_view> entries, std::string_view value)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (SameText(entries[i], value))
            return static_cast<int>(i);
    return std::nullopt;
}

std::string EntryText(std::span<const std::string_view> entries, int index, std::string_view none)
{
    // The sign is tested before the cast, since -1 stands for no choice and would become a huge
    // index.
    return index >= 0 && index < static_cast<int>(entries.size()) ? std::string(entries[static_cast<std::size_t>(index)])
                                                                  : std::string(none);
}

// The values arrive holding the defaults, and an absent or unusable entry leaves its default in
// place. The port name is the exception: it is always taken over.
void LoadSerial(const TPairs& pairs, TSerialPortValues& serial)
{
    serial.PortName = pairs.Value("PortName");
    // The list starts at "4", so the index is the number of bits less 4: "8" gives 4, while "9"
    // keeps the default.
    if (const int bits = StrToIntEx(pairs.Value("DataBits"), true); bits >= 4 && bits <= 8)
        serial.DataBits = bits - 4;
    // Any positive speed is accepted, listed or not, and it is stored as bare digits. Zero also
    // means that nothing could be read, so it keeps the default.
    if (const int speed = StrToIntEx(pairs.Value("Speed"), false); speed > 0)
        serial.Speed = std::to_string(speed);
    serial.Parity = EntryOf(ParityValues, pairs.Value("Parity")).value_or(serial.Parity);
    serial.StopBits = EntryOf(StopBitsValues, pairs.Value("StopBits")).value_or(serial.StopBits);
    serial.FlowControl = EntryOf(FlowControlValues, pairs.Value("FlowControl")).value_or(serial.FlowControl);
    // Written "ReadTimeout", looked up as "ReadTimeOut": names match without regard to case.
    if (const int timeout = StrToIntEx(pairs.Value("ReadTimeOut"), false); timeout > 0)
        serial.ReadTimeout = std::to_string(timeout);
    // A stored "0" counts as not given: "WriteTimeout=0" leaves the default 2500.
    if (const int timeout = StrToIntEx(pairs.Value("WriteTimeOut"), false); timeout > 0)
        serial.WriteTimeout = std::to_string(timeout);
    if (const std::string buffer = pairs.Value("UseReadBuffer"); buffer == "1" || buffer == "0")
        serial.UseReadBuffer = buffer == "1";
}

std::string SignedText(std::string_view text)
{
    // Absent or unreadable text becomes "0" and not an empty string, while "-1" stays "-1".
    return std::to_string(StrToIntEx(text, true));
}

bool IsSerialString(std::string_view text)
{
    if (!StartsWith(text, PortNameKey))
        return false;
    // The whole name is compared here, which keeps out TCP/IP and hub strings whose second pair
    // did not match their prefix. An empty name still counts as serial.
    const std::string name = TPairs(text).Value("PortName");
    return !SameText(name, TcpIpPortName) && !SameText(name, HubPortName);
}

std::string Join(std::initializer_list<std::pair<std::string_view, std::string>> pairs)
{
    std::string text;
    for (const auto& [name, value] : pairs) {
        // The text is empty only before the first pair, as each pair adds at least its "=".
        if (!text.empty())
            text += ';';
        text += std::string(name) + "=" + value;
    }
    return text;
}

} // namespace

int StrToIntEx(std::string_view text, bool allowNegative)
{
    std::string kept;
    // The minus sign counts only as the very first character, so " -5" gives 5 and "5-3" gives 53.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] >= '0' && text[i] <= '9') || (i == 0 && text[i] == '-' && allowNegative))
            kept += text[i];
    int value = 0;
    const auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), value);
    return error == std::errc() && end == kept.data() + kept.size() ? value : 0;
}

TPortConfig PortConfigFromString(std::string_view text)
{
    // The connection starts as serial, so a string that matches no branch below returns these
    // defaults untouched.
    TPortConfig config;
    const TPairs pairs(text);
    if (StartsWith(text, HubPrefix)) {
        config.Connection = TPortConnection::Hub;
        config.Hub.ChannelId = pairs.Value("HubChannelID");
        config.Hub.ChannelName = pairs.Value("HubChannelName");
        config.Hub.LinkName = pairs.Value("HubLinkName");
        config.Hub.Timeout = SignedText(pairs.Value("Timeout"));
        // Only an exact "1" or "0" is taken; other values keep the default, false.
        if (const std::string master = pairs.Value("ConnectToHubAsMaster"); master == "1" || master == "0")
            config.Hub.ConnectAsMaster = master == "1";
    } else if (StartsWith(text, TcpIpPrefix)) {
        config.Connection = TPortConnection::TcpIp;
        config.TcpIp.Host = pairs.Value("Host");
        config.TcpIp.Port = SignedText(pairs.Value("Port"));
        config.TcpIp.ConnectionTimeout = SignedText(pairs.Value("ConnectionTimeout"));
        config.TcpIp.Timeout = SignedText(pairs.Value("Timeout"));
    } else if (IsSerialString(text)) {
        LoadSerial(pairs, config.Serial);
    }
    return config;
}

std::string PortConfigString(const TPortConfig& config)
{
    switch (config.Connection) {
    case TPortConnection::Serial: {
        const TSerialPortValues& s = config.Serial;
        // The default values with port "COM1" give
        // "PortName=COM1;DataBits=8;Speed=9600;Parity=N;StopBits=1;FlowControl=N;ReadTimeout=20000;WriteTimeout=2500;UseReadBuffer=1".
        return Join({{"PortName", AnsiTrimText(s.PortName)},
                     {"DataBits", EntryText(DataBitsValues, s.DataBits, "0")},
                     {"Speed", std::to_string(StrToIntEx(s.Speed, false))},
                     {"Parity", EntryText(ParityValues, s.Parity, "")},
                     {"StopBits", EntryText(StopBitsValues, s.StopBits, "0")},
                     {"FlowControl", EntryText(FlowControlValues, s.FlowControl, "")},
                     {"ReadTimeout", std::to_string(StrToIntEx(s.ReadTimeout, false))},
                     {"WriteTimeout", std::to_string(StrToIntEx(s.WriteTimeout, false))},
                     {"UseReadBuffer", s.UseReadBuffer ? "1" : "0"}});
    }
    case TPortConnection::TcpIp:
        // Host has to stay second, or the reader's prefix would no longer recognise the string.
        // The same holds for HubChannelID in the hub form.
        return Join({{"PortName", std::string(TcpIpPortName)},
                     {"Host", AnsiTrimText(config.TcpIp.Host)},
                     {"Port", SignedText(config.TcpIp.Port)},
                     {"ConnectionTimeout", SignedText(config.TcpIp.ConnectionTimeout)},
                     {"Timeout", SignedText(config.TcpIp.Timeout)}});
    case TPortConnection::Hub:
        return Join({{"PortName", std::string(HubPortName)},
                     {"HubChannelID", AnsiTrimText(config.Hub.ChannelId)},
                     {"HubChannelName", AnsiTrimText(config.Hub.ChannelName)},
                     {"HubLinkName", AnsiTrimText(config.Hub.LinkName)},
                     {"Timeout", SignedText(config.Hub.Timeout)},
                     {"ConnectToHubAsMaster", config.Hub.ConnectAsMaster ? "1" : "0"}});
    case TPortConnection::None: break;
    }
    return {};
}

std::string PortConfigBreakingField(const TPortConfig& config)
{
    // Only the free texts of the chosen connection are gathered; its numbers are rewritten as
    // digits and cannot hold a separator. A host "a;Port=1" would put a false Port ahead of the
    // real one, and the reader takes the first.
    std::vector<std::pair<std::string_view, const std::string*>> fields;
    switch (config.Connection) {
    case TPortConnection::Serial: fields = {{"LPortName", &config.Serial.PortName}}; break;
    case TPortConnection::TcpIp: fields = {{"LTCPIPHost", &config.TcpIp.Host}}; break;
    case TPortConnection::Hub:
        fields = {{"LOICCommHubChannelID", &config.Hub.ChannelId},
                  {"LOICCommHubChannelName", &config.Hub.ChannelName},
                  {"LOICCommHubLinkName", &config.Hub.LinkName}};
        break;
    case TPortConnection::None: break;
    }
    for (const auto& [label, value] : fields)
        if (value->find_first_of(";=") != std::string::npos)
            return std::string(label);
    return {};
}

} // namespace Clientfiscal
