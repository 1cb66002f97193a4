// The port configuration string to the dialog's values and back, for the three forms, the rules of
// reading each value, and the values that would break the string.

#include "client/fiscal/ports/PortConfigString.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Clientfiscal;

TEST(PortConfigString, StrToIntExKeepsDigitsAndALeadingSign)
{
    const struct
    {
        const char* text;
        bool negative;
        int value;
    } cases[] = {{"9600 bps", false, 9600}, {"1a2", true, 12}, {"-9600", false, 9600}, {"-1", true, -1},
                 {"1-2", true, 12},         {"-", true, 0},     {"", false, 0},        {"99999999999", false, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(StrToIntEx(c.text, c.negative), c.value) << c.text;
}

struct TStringCase
{
    const char* name;
    const char* text;
    std::function<void(TPortConfig&)> expect;
    // Built again from the values.
    const char* written;
};

const char* const Defaults =
    "PortName=;DataBits=8;Speed=9600;Parity=N;StopBits=1;FlowControl=N;ReadTimeout=20000;WriteTimeout=2500;UseReadBuffer=1";

class PortConfigStringCases : public ::testing::TestWithParam<TStringCase>
{};

TEST_P(PortConfigStringCases, LoadsTheControlsAndBuildsTheString)
{
    const TStringCase& c = GetParam();
    TPortConfig expected;
    if (c.expect)
        c.expect(expected);
    const TPortConfig loaded = PortConfigFromString(c.text);
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(PortConfigString(loaded), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortConfigStringCases,
    ::testing::Values(
        TStringCase{"EmptyGivesTheSerialDefaults", "", nullptr, Defaults},
        TStringCase{"SerialEveryEntryChosen",
                    "PortName=/dev/ttyUSB0;DataBits=7;Speed=115200;Parity=E;StopBits=2;FlowControl=H;"
                    "ReadTimeout=300;WriteTimeout=400;UseReadBuffer=0",
                    [](TPortConfig& c) {
                        c.Serial = {"/dev/ttyUSB0", 3, "115200", 2, 1, 2, "300", "400", false};
                    },
                    "PortName=/dev/ttyUSB0;DataBits=7;Speed=115200;Parity=E;StopBits=2;FlowControl=H;"
                    "ReadTimeout=300;WriteTimeout=400;UseReadBuffer=0"},
        // The old Windows names are serial ports too; names match without regard to case.
        TStringCase{"SerialCasesAndSpellings", "portname=COM7;readtimeout=15;WRITETIMEOUT=0;parity=o;flowcontrol=x",
                    [](TPortConfig& c) {
                        c.Serial.PortName = "COM7";
                        c.Serial.ReadTimeout = "15";
                        c.Serial.Parity = 1;
                        c.Serial.FlowControl = 1;
                    },
                    "PortName=COM7;DataBits=8;Speed=9600;Parity=O;StopBits=1;FlowControl=X;ReadTimeout=15;"
                    "WriteTimeout=2500;UseReadBuffer=1"},
        TStringCase{"SerialOutOfRangeKeepsDefaults",
                    "PortName=/dev/ttyS0;DataBits=9;StopBits=3;Parity=NO;Speed=-9600;FlowControl=",
                    [](TPortConfig& c) {
                        c.Serial.PortName = "/dev/ttyS0";
                        c.Serial.Speed = "9600";
                    },
                    "PortName=/dev/ttyS0;DataBits=8;Speed=9600;Parity=N;StopBits=1;FlowControl=N;ReadTimeout=20000;"
                    "WriteTimeout=2500;UseReadBuffer=1"},
        TStringCase{"SerialTypedSpeed", "PortName=/dev/ttyACM1;Speed=14400 bps",
                    [](TPortConfig& c) {
                        c.Serial.PortName = "/dev/ttyACM1";
                        c.Serial.Speed = "14400";
                    },
                    "PortName=/dev/ttyACM1;DataBits=8;Speed=14400;Parity=N;StopBits=1;FlowControl=N;"
                    "ReadTimeout=20000;WriteTimeout=2500;UseReadBuffer=1"},
        TStringCase{"TcpIp", "PortName=TCP/IP;Host= 127.0.0.1 ;Port=6001;ConnectionTimeout=5000;Timeout=-1",
                    [](TPortConfig& c) {
                        c.Connection = TPortConnection::TcpIp;
                        c.TcpIp = {" 127.0.0.1 ", "6001", "5000", "-1"};
                    },
                    "PortName=TCP/IP;Host=127.0.0.1;Port=6001;ConnectionTimeout=5000;Timeout=-1"},
        TStringCase{"TcpIpInOtherCaseMissingValuesAre0", "portname=tcp/ip;HOST=printer",
                    [](TPortConfig& c) {
                        c.Connection = TPortConnection::TcpIp;
                        c.TcpIp = {"printer", "0", "0", "0"};
                    },
                    "PortName=TCP/IP;Host=printer;Port=0;ConnectionTimeout=0;Timeout=0"},
        TStringCase{"TcpIpWithoutHostSecondIsNotRead", "PortName=TCP/IP;Port=1;Host=h", nullptr, Defaults},
        TStringCase{"Hub",
                    "PortName=OICCommHub;HubChannelID=7;HubChannelName=Kasa 1;HubLinkName=L;Timeout=300;"
                    "ConnectToHubAsMaster=1",
                    [](TPortConfig& c) {
                        c.Connection = TPortConnection::Hub;
                        c.Hub = {"7", "Kasa 1", "L", "300", true};
                    },
                    "PortName=OICCommHub;HubChannelID=7;HubChannelName=Kasa 1;HubLinkName=L;Timeout=300;"
                    "ConnectToHubAsMaster=1"},
        TStringCase{"HubWithoutChannelSecondIsNotRead", "PortName=OICCommHub;Timeout=3", nullptr, Defaults},
        TStringCase{"NoPortNameFirstIsNotRead", "Speed=19200;PortName=/dev/ttyS1", nullptr, Defaults},
        TStringCase{"SeparatorsAtTheEnds", ";PortName=/dev/ttyS1;;Speed=19200;",
                    nullptr, Defaults}),
    [](const auto& param) { return std::string(param.param.name); });

// The prefixes decide the form as far as they reach: the hub's 33 characters and TCP/IP's 21.
TEST(PortConfigString, ThePrefixesDecideTheForm)
{
    EXPECT_EQ(PortConfigFromString("PortName=OICCommHub;HubChannelID=").Connection, TPortConnection::Hub);
    EXPECT_EQ(PortConfigFromString("PortName=OICCommHub;HubChannelI").Connection, TPortConnection::Serial);
    EXPECT_EQ(PortConfigFromString("PortName=TCP/IP;Host=").Connection, TPortConnection::TcpIp);
    EXPECT_EQ(PortConfigFromString("PortName=TCP/IP;Host").Connection, TPortConnection::Serial);
    TPortConfig none;
    none.Connection = TPortConnection::None;
    EXPECT_EQ(PortConfigString(none), "");
}

TEST(PortConfigString, ASeparatorInANameBreaksTheString)
{
    TPortConfig config;
    EXPECT_EQ(PortConfigBreakingField(config), "");
    config.Serial.PortName = "/dev/tty;S0";
    EXPECT_EQ(PortConfigBreakingField(config), "LPortName");
    config.Connection = TPortConnection::TcpIp;
    config.TcpIp.Host = "a=b";
    EXPECT_EQ(PortConfigBreakingField(config), "LTCPIPHost");
    config.Connection = TPortConnection::Hub;
    config.Hub.ChannelName = "Kasa=1";
    EXPECT_EQ(PortConfigBreakingField(config), "LOICCommHubChannelName");
    config.Hub.ChannelName = "Kasa 1";
    config.Hub.LinkName = "L;1";
    EXPECT_EQ(PortConfigBreakingField(config), "LOICCommHubLinkName");
}

} // namespace
