/*
 * Plays the device's side of the protocol, so that client code can be run against it and then
 * asked what it sent. The constructor opens the terminal or port, builds the string that leads to
 * it and starts the serving thread. That thread gathers bytes into packets and passes each to one
 * method, which answers a question or records a command and updates the state. Commands get no
 * reply: the client learns of a failure by asking for the state and the last error. The test's
 * calls and the serving thread share the recorded state under one mutex.
 */
#pragma once

// A fake of the vendor's fiscal printer speaking its XML protocol on a pseudo-terminal or on a TCP
// port of 127.0.0.1: it checks each packet's CRC, records the commands as UTF-8 text, answers the
// questions (presence, state, last error, tax rates, clock, version, the printer's information,
// extended with its general data and fiscal memory when asked so), keeps the graphic header it was
// sent until it is deleted, and fails the command it is told to with an error number. It serves on
// its own thread until it is destroyed.

#include "client/fiscal/novitus/NovitusFrames.h"
#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/text/StrConv.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ClientfiscalTest {

// The public strings are read by the serving thread while a test writes them without the lock, so
// a test sets them while no packet is on its way. ReceiptCount is atomic and may be touched at any
// time.
class TFakeNovitusPrinter
{
public:
    enum class TKind { PseudoTerminal, Tcp };

    explicit TFakeNovitusPrinter(TKind kind) : FKind(kind)
    {
        if (kind == TKind::PseudoTerminal) {
            // This is the master end, which the fake reads and writes; the client opens the other
            // end by the name put into the port string. That end can be opened only after grantpt
            // and unlockpt.
            FListen = ::posix_openpt(O_RDWR | O_NOCTTY);
            ::grantpt(FListen);
            ::unlockpt(FListen);
            FPortString = std::string("PortName=") + ::ptsname(FListen) + ";ReadTimeout=2000";
        } else {
            FListen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            // The port stays 0 from the initialization, so the system picks a free one at bind and
            // tests can run side by side; getsockname then tells which it was.
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ::bind(FListen, reinterpret_cast<sockaddr*>(&address), sizeof(address));
            ::listen(FListen, 4);
            socklen_t length = sizeof(address);
            ::getsockname(FListen, reinterpret_cast<sockaddr*>(&address), &length);
            FPortString = "PortName=TCP/IP;Host=127.0.0.1;Port=" + std::to_string(ntohs(address.sin_port)) +
                          ";ConnectionTimeout=2000;Timeout=2000";
        }
        // Started last, in the body: the descriptor and the port string are set by then, and so
        // are the members declared after FThread, such as FStop and FLock, which the thread uses
        // at once.
        FThread = std::thread([this] { Serve(); });
    }
    TFakeNovitusPrinter(const TFakeNovitusPrinter&) = delete;
    TFakeNovitusPrinter& operator=(const TFakeNovitusPrinter&) = delete;
    ~TFakeNovitusPrinter()
    {
        // The order matters: the serving loops see the flag after a poll of at most 50 ms, and the
        // descriptor is closed only when no thread can still be using it.
        FStop = true;
        FThread.join();
        ::close(FListen);
    }

    // The port configuration string that reaches this printer.
    const std::string& PortString() const { return FPortString; }

    // The commands received (questions of presence and state left out), in order.
    std::vector<std::string> Commands()
    {
        // Returns a copy, so the caller can go through it while further commands arrive.
        const std::lock_guard lock(FLock);
        return FCommands;
    }
    void ClearCommands()
    {
        // Only the list is emptied; a set failure, the open receipt, the graphic and the receipt
        // count stay.
        const std::lock_guard lock(FLock);
        FCommands.clear();
    }
    // The command starting so fails with the error number.
    void FailOn(std::string start, int error)
    {
        // Stays in force for every command with this start until it is set anew; an empty start
        // ends it. With error 42, a matching command makes the state report a failure and the last
        // error 42, and the next command that does not match brings both back to none and 0.
        const std::lock_guard lock(FLock);
        FFailOn = std::move(start);
        FError = error;
    }
    void SetOnline(bool online) { FOnline = online; }
    // Packets whose CRC is absent or wrong; they are counted but still handled like the others.
    int BadCrcCount() const { return FBadCrc; }

    std::string TaxRates = "<ptu name=\"A\">23.00%</ptu><ptu name=\"B\">8.00%</ptu><ptu name=\"C\">5.00%</ptu>"
                           "<ptu name=\"D\">0.00%</ptu><ptu name=\"E\">free</ptu><ptu name=\"F\">---</ptu>"
                           "<ptu name=\"G\">---</ptu>";
    // The clock stands still; the same text is also given as the date of the last receipt.
    std::string Clock = "2025-12-19 13:05:09";
    // The printer's information: its totals, and the blocks of the extended information.
    std::string Totals = "<total name=\"Sprzedaż brutto\" currency=\"PLN\">1234.50</total>"
                         "<total name=\"Podatek\" currency=\"PLN\">230.85</total>";
    // Sent together with FiscalMemory, and only when the extended information is asked for.
    std::string General = "<general devicename=\"DELIO E\" deviceversion=\"2.01\" printingmoduleversion=\"1.7\" "
                          "systemname=\"NovOS\" systemversion=\"3.2\" displaycount=\"2\" linecharcount=\"40\" "
                          "ecopy=\"1\" fiscalmemorybytescount=\"2097152\"/>";
    std::string FiscalMemory =
        "<fiscalmemory fiscalmemorybytescount=\"2097152\" recordsize=\"64\" fiscalmode=\"1\" "
        "printeridno=\"ABC12345678\" taxpayeridno=\"5260250274\" recordcountmax=\"32000\" recordcount=\"120\" "
        "dailyreportcountmax=\"2100\" dailyreportcount=\"118\" resetcountmax=\"200\" resetcount=\"1\" "
        "taxchangecountmax=\"30\" taxchangecount=\"2\" currencychangecountmax=\"2\" currencychangecount=\"0\"/>";
    // The graphic header's bytes as the printer holds them; empty when there is none.
    std::string StoredGraphic()
    {
        const std::lock_guard lock(FLock);
        return FGraphic;
    }
    // Goes up by one with each receipt closed without failure, so the first makes it 42.
    std::atomic<int> ReceiptCount = 41;

private:
    // One connection is served at a time; a second TCP client waits in the listen queue until the
    // first one closes. The terminal's descriptor serves as the connection itself and is left open
    // here for the destructor.
    void Serve()
    {
        while (!FStop) {
            int fd = FListen;
            if (FKind == TKind::Tcp) {
                pollfd wait{FListen, POLLIN, 0};
                // Waits briefly instead of blocking in accept, so that the stop flag is seen even
                // when no client ever comes.
                if (::poll(&wait, 1, 50) != 1)
                    continue;
                fd = ::accept4(FListen, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd < 0)
                    continue;
            }
            ServeConnection(fd);
            if (FKind == TKind::Tcp)
                ::close(fd);
        }
    }

    void ServeConnection(int fd)
    {
        // Belongs to the connection, so half a packet left by a client that went away is not
        // joined to the next client's bytes.
        std::string pending;
        while (!FStop) {
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, 50) != 1)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(fd, buffer, sizeof(buffer));
            if (n <= 0) {
                // A pseudo-terminal without its other end reads as an error until it is opened again.
                if (FKind == TKind::Tcp)
                    return;
                ::usleep(10000);
                continue;
            }
            pending.append(buffer, static_cast<std::size_t>(n));
            // One read may bring several packets or part of one. After one and a half, the first
            // is answered and the half waits in pending for the next read.
            for (std::size_t end; (end = pending.find(Clientfiscal::PacketEnd)) != std::string::npos;) {
                const std::string packet = pending.substr(0, end + Clientfiscal::PacketEnd.size());
                pending.erase(0, packet.size());
                const std::string answer = Answer(packet);
                if (!answer.empty()) {
                    // The printer speaks code page 1250 both ways.
                    const std::string bytes =
                        "<packet>" + Velmocommons::ConvertFromUnicode(answer, Windows1250) + "</packet>";
                    if (::write(fd, bytes.data(), bytes.size()) < 0)
                        return;
                }
            }
        }
    }

    std::string Answer(const std::string& packet)
    {
        const std::size_t open = packet.find('>');
        const std::string head = packet.substr(0, open + 1);
        // What stands between the opening tag and the packet's end, which is what the CRC covers.
        // With the tag's last character at 20, an end mark of 9 and a packet of 60, the body
        // starts at 21 and is 60 - 20 - 1 - 9 = 30 long.
        const std::string body = packet.substr(open + 1, packet.size() - open - 1 - Clientfiscal::PacketEnd.size());
        const std::size_t crcAt = head.find("crc=\"");
        // The value starts 5 characters after crcAt, past the attribute's name and opening quote,
        // and runs to the next quote. The check for npos must come first, as the rest counts from
        // crcAt.
        if (crcAt == std::string::npos ||
            head.substr(crcAt + 5, head.find('"', crcAt + 5) - crcAt - 5) != Clientfiscal::Crc32Hex(body))
            ++FBadCrc;
        const std::string text = Clientfiscal::PacketText(body);
        const Velmocommons::XmlDocument document = Velmocommons::XmlDocument::Parse(text);
        const Velmocommons::XmlElement command = document.Root();
        const std::string name = Velmocommons::GetXmlElementName(command);
        const std::string action = Velmocommons::GetXmlAttributeText(command.Attribute("action"), false);
        const std::lock_guard lock(FLock);
        // From here on questions return before anything is recorded, so asking for the state does
        // not wipe out the failure it asks about. A taxrates or clock packet counts as a question
        // whatever its action; an info or error packet with another action falls through and is
        // taken as a command.
        if (name == "dle")
            return std::string("<dle online=\"") + (FOnline ? "yes" : "no") + "\"/>";
        if (name == "enq")
            return std::string("<enq fiscal=\"yes\" lastcommanderror=\"") + (FLastFailed ? "yes" : "no") + "\"/>";
        // A failure that is set but has not yet struck is not reported: the number shows only
        // after a command has failed.
        if (name == "error" && action == "get")
            return "<error action=\"get\" value=\"" + std::to_string(FLastFailed ? FError : 0) + "\"/>";
        if (name == "taxrates")
            return "<taxrates action=\"get\">" + TaxRates + "</taxrates>";
        if (name == "info" && action == "checkout")
            return "<info action=\"checkout\" isfiscal=\"yes\" lasterror=\"0\" transaction=\"" +
                   std::string(FOpen ? "yes" : "no") + "\" receiptcount=\"" + std::to_string(ReceiptCount) +
                   "\" lastreceiptdate=\"" + Clock + "\"/>";
        if (name == "info" && action == "version")
            return "<info action=\"version\" device=\"DELIO E\" version=\"2.01\"/>";
        if (name == "clock")
            return "<clock action=\"get\" date=\"" + Clock + "\"/>";
        if (name == "info" && action == "printer") {
            const bool extended = Velmocommons::GetXmlAttributeText(command.Attribute("type"), false) == "12";
            return "<info action=\"printer\" lasterror=\"0\" isfiscal=\"yes\" transaction=\"" +
                   std::string(FOpen ? "yes" : "no") + "\" lastreceiptok=\"yes\" ramresets=\"1\" lastreceiptdate=\"" +
                   Clock + "\" receiptcount=\"" + std::to_string(ReceiptCount) + "\" uniqueid=\"ABC12345678\">" +
                   TaxRates + Totals + (extended ? General + FiscalMemory : std::string()) + "</info>";
        }
        // Recorded before the failure is decided, so a failed command is in the list too.
        FCommands.push_back(text);
        // The check for empty is needed because every text starts with an empty string, and each
        // command would fail.
        FLastFailed = !FFailOn.empty() && text.starts_with(FFailOn);
        // A failed command leaves the printer as it was. Otherwise set stores the decoded bytes,
        // and any other action removes the graphic.
        if (!FLastFailed && name == "graphic")
            FGraphic = action == "set" ? Velmocommons::StrConv_Base64Decode(Velmocommons::GetXmlContentText(command, 0))
                                       : std::string();
        if (!FLastFailed && name == "receipt") {
            // Any action but begin ends the open receipt, yet only close counts it.
            FOpen = action == "begin";
            if (action == "close")
                ++ReceiptCount;
        }
        return {};
    }

    static constexpr Velmocommons::TCharsetCode Windows1250 = 11;

    const TKind FKind;
    // The terminal's master end or the listening socket, depending on FKind.
    int FListen = -1;
    std::string FPortString;
    std::thread FThread;
    std::atomic<bool> FStop = false;
    std::atomic<bool> FOnline = true;
    std::atomic<int> FBadCrc = 0;
    // Guards the members below it; the atomics above do without it.
    std::mutex FLock;
    std::vector<std::string> FCommands;
    std::string FFailOn;
    int FError = 0;
    // The outcome of the latest command, kept until the next command and untouched by questions.
    bool FLastFailed = false;
    bool FOpen = false;
    std::string FGraphic;
};

} // namespace ClientfiscalTest
