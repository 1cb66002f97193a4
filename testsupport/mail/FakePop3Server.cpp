/*
 * Runs a small POP3 server on its own thread, one client at a time. Talk holds a session: it takes
 * a copy of the mailbox at login, answers commands from that copy and changes the mailbox at QUIT
 * alone. Replies of several lines go through SendLines, which can slow them down, or through
 * SendEndless, which does not finish them. Counters and failure settings let the code that owns
 * the server steer a session and see how it went.
 */
#include "testsupport/mail/FakePop3Server.h"

#include "testsupport/mail/FakeMailLine.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

namespace MailTest {

// Owns the TLS context. SSL_CTX_free accepts null, so this also holds when the constructor throws
// before Context is set.
struct TFakePop3Server::TTls
{
    SSL_CTX* Context = nullptr;
    ~TTls() { SSL_CTX_free(Context); }
};

namespace {

// The message with its lines dot-stuffed and the terminating line.
std::string MultiLine(const std::string& text)
{
    std::string out;
    std::size_t at = 0;
    // "a\r\n.b" becomes "a\r\n..b\r\n.\r\n": the doubled dot keeps a line of the message from
    // looking like the end of the reply, and a last line without CR LF gets one.
    while (at < text.size()) {
        std::size_t end = text.find("\r\n", at);
        end = end == std::string::npos ? text.size() : end;
        if (text[at] == '.') {
            out += '.';
        }
        out.append(text, at, end - at);
        out += "\r\n";
        at = end + 2;
    }
    return out + ".\r\n";
}

std::string HeaderBlock(const std::string& data)
{
    // The 4 keeps the blank line that ends the headers. Data without a blank line counts as
    // headers throughout.
    const std::size_t end = data.find("\r\n\r\n");
    return end == std::string::npos ? data : data.substr(0, end + 4);
}

// The message number of a command's argument; 0 when it is none or out of range.
std::size_t NumberOf(const std::string& argument, std::size_t count)
{
    // Reads the first word alone, so the "3 0" of a TOP command gives 3. Signed, so that "-1" is
    // seen as below 1 and gives 0, as "x" does.
    std::istringstream words(argument);
    long long number = 0;
    return words >> number && number >= 1 && static_cast<std::size_t>(number) <= count
               ? static_cast<std::size_t>(number)
               : 0;
}

} // namespace

TFakePop3Server::TFakePop3Server(TSmtpSecurity security, std::string user, std::string password,
                                 std::shared_ptr<TFakeMailbox> mailbox)
    : FSecurity(security), FUser(std::move(user)), FPassword(std::move(password)),
      FMailbox(std::move(mailbox)), FTls(std::make_unique<TTls>())
{
    // Context, port and listener must be ready before the thread starts, since it uses them at
    // once.
    FTls->Context = NewFakeServerContext("pop3", FRootFile);
    FListener = ListenOnLoopback(FPort);
    FThread =
        std::thread([this] { ServeConnections(FListener, FStopping, [this](int client) { Talk(client); }); });
}

TFakePop3Server::~TFakePop3Server()
{
    // Joins the thread before the members go, so a running session does not lose the TLS context
    // or the mailbox.
    StopServing(FListener, FStopping, FThread);
}

void TFakePop3Server::FailTopFor(const std::string& uid)
{
    std::lock_guard lock(FLock);
    FFailingTops.insert(uid);
}

bool TFakePop3Server::SendLines(TMailLine& line, const std::string& lines)
{
    const int pauseMs = FLinePauseMs;
    if (pauseMs == 0) {
        return line.WriteRaw(lines);
    }
    for (std::size_t at = 0; at < lines.size() && !FStopping;) {
        // The end lies past the next CR LF, or at the end of the text when there is none. For
        // "+OK\r\n.\r\n", 8 characters, the ends are 5 and 8. The text must have at least two
        // characters, or size() - 2 would wrap.
        const std::size_t end = std::min(lines.find("\r\n", at), lines.size() - 2) + 2;
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        if (!line.WriteRaw(lines.substr(at, end - at))) {
            return false;
        }
        at = end;
    }
    return true;
}

void TFakePop3Server::SendEndless(TMailLine& line, const std::string& pattern)
{
    if (!SendLines(line, "+OK\r\n")) {
        return;
    }
    // Ends when the server stops or a write fails. The closing "." is not sent, so a client has to
    // give up by itself.
    for (std::size_t number = 1; !FStopping;) {
        // A dripping reply goes a line at a time, a fast one in large pieces.
        const std::size_t pieceBytes = FLinePauseMs == 0 ? 64 * 1024 : 1;
        std::string piece;
        while (piece.size() < pieceBytes) {
            // The running number makes each line different, and with "endless-uid" it gives
            // entries shaped like a UIDL listing: "1 endless-uid", "2 endless-uid".
            piece += std::to_string(number++) + " " + pattern + "\r\n";
        }
        if (!SendLines(line, piece)) {
            return;
        }
        FEndlessBytes += piece.size();
    }
}

void TFakePop3Server::Talk(int client)
{
    // Its destructor ends TLS on each way out of this method, before ServeConnections closes the
    // socket.
    TMailLine line(client, FTls->Context, FStopping);
    if (FSecurity == TSmtpSecurity::ImplicitTls && !line.StartTls()) {
        return;
    }
    line.Write("+OK fake POP3 ready");
    std::string user;
    bool loggedIn = false;
    // The session's copy of the mailbox, with one deletion mark per message. Messages are not
    // taken out while the session runs, so the numbers the client has seen stay valid.
    std::vector<TFakeMessage> messages;
    std::vector<bool> deleted;
    std::string command;
    // Null for a bad number and for a message marked as deleted. The pointer looks into messages,
    // which is not changed after login.
    const auto message = [&](const std::string& argument) -> const TFakeMessage* {
        const std::size_t number = NumberOf(argument, messages.size());
        return number == 0 || deleted[number - 1] ? nullptr : &messages[number - 1];
    };
    while (line.ReadLine(command)) {
        const std::size_t space = command.find(' ');
        const std::string argument = space == std::string::npos ? std::string() : command.substr(space + 1);
        if (StartsWithNoCase(command, "CAPA")) {
            line.Write("+OK Capability list follows");
            line.Write("USER");
            line.Write("UIDL");
            line.Write("TOP");
            // Offered while the connection is still plain; once TLS runs, STLS is neither listed
            // nor accepted.
            if (FSecurity == TSmtpSecurity::StartTls && !line.OverTls()) {
                line.Write("STLS");
            }
            line.Write(".");
        } else if (StartsWithNoCase(command, "STLS") && FSecurity == TSmtpSecurity::StartTls &&
                   !line.OverTls()) {
            line.Write("+OK Begin TLS negotiation");
            if (!line.StartTls()) {
                return;
            }
        } else if (StartsWithNoCase(command, "QUIT")) {
            // Marked messages leave the mailbox here, by unique id and not by position, since the
            // mailbox may have changed after login. This comes before the reply, so a client that
            // has read "+OK Bye" finds them gone.
            std::vector<std::string> removed;
            for (std::size_t i = 0; i < messages.size(); ++i) {
                if (deleted[i]) {
                    removed.push_back(messages[i].Uid);
                }
            }
            FMailbox->Remove(removed);
            ++FQuits;
            line.Write("+OK Bye");
            return;
        } else if (!loggedIn && StartsWithNoCase(command, "USER ")) {
            // Any name is accepted at this point; a wrong one shows when PASS compares both.
            user = argument;
            line.Write("+OK");
        } else if (!loggedIn && StartsWithNoCase(command, "PASS ")) {
            if (user == FUser && argument == FPassword) {
                loggedIn = true;
                messages = FMailbox->Messages();
                deleted.assign(messages.size(), false);
                line.Write("+OK Logged in");
            } else {
                ++FRefused;
                line.Write("-ERR Authentication failed");
            }
        } else if (!loggedIn) {
            // The branches below are reached after login, with messages and deleted filled.
            line.Write("-ERR Log in first");
        } else if (StartsWithNoCase(command, "STAT")) {
            std::size_t count = 0;
            std::size_t size = 0;
            for (std::size_t i = 0; i < messages.size(); ++i) {
                if (!deleted[i]) {
                    ++count;
                    // Counts the stored bytes, without the dots that MultiLine adds for sending.
                    // LIST and RETR report the same size.
                    size += messages[i].Data.size();
                }
            }
            line.Write("+OK " + std::to_string(count) + " " + std::to_string(size));
        } else if (StartsWithNoCase(command, "LIST") || StartsWithNoCase(command, "UIDL")) {
            const bool uidl = StartsWithNoCase(command, "UIDL");
            // Takes the index from 0 and prints the number from 1: for i = 0, UIDL may give "1
            // uid-1" and LIST "1 120".
            const auto entry = [&](std::size_t i) {
                return std::to_string(i + 1) + " " +
                       (uidl ? messages[i].Uid : std::to_string(messages[i].Data.size()));
            };
            if (uidl && argument.empty() && FEndless == TPop3Endless::Uidl) {
                SendEndless(line, "endless-uid");
                // Leaves without passing the end of the loop, so an endless session counts neither
                // in FQuits nor in FDropped.
                return;
            }
            if (!argument.empty()) {
                const TFakeMessage* found = message(argument);
                // A found message means that NumberOf gave at least 1, so taking 1 away cannot
                // wrap.
                line.Write(found == nullptr ? "-ERR No such message"
                                            : "+OK " + entry(NumberOf(argument, messages.size()) - 1));
                continue;
            }
            std::string listing = "+OK\r\n";
            for (std::size_t i = 0; i < messages.size(); ++i) {
                if (!deleted[i]) {
                    listing += entry(i) + "\r\n";
                }
            }
            SendLines(line, listing + ".\r\n");
        } else if (StartsWithNoCase(command, "TOP ")) {
            // Counts requests, including those answered by an error or an endless reply.
            ++FTops;
            if (FEndless == TPop3Endless::Top) {
                SendEndless(line, "X-Endless: header line");
                return;
            }
            const TFakeMessage* found = message(argument);
            bool failing = false;
            if (found != nullptr) {
                // FailTopFor may run on another thread meanwhile. The lock covers the lookup
                // alone, so a slow reply does not hold it.
                std::lock_guard lock(FLock);
                failing = FFailingTops.count(found->Uid) != 0;
            }
            if (found == nullptr || failing) {
                line.Write("-ERR Cannot read the headers");
                continue;
            }
            // Sends the headers whatever number of body lines the client asked for.
            SendLines(line, "+OK\r\n" + MultiLine(HeaderBlock(found->Data)));
        } else if (StartsWithNoCase(command, "RETR ")) {
            ++FRetrs;
            if (FEndless == TPop3Endless::Retr) {
                SendEndless(line, "endless message line");
                return;
            }
            const TFakeMessage* found = message(argument);
            if (found == nullptr) {
                line.Write("-ERR No such message");
                continue;
            }
            SendLines(line,
                      "+OK " + std::to_string(found->Data.size()) + " octets\r\n" + MultiLine(found->Data));
        } else if (StartsWithNoCase(command, "DELE ")) {
            if (message(argument) == nullptr) {
                line.Write("-ERR No such message");
                continue;
            }
            // Just a mark: RSET clears it, and a connection that ends without QUIT leaves the
            // mailbox as it was.
            deleted[NumberOf(argument, messages.size()) - 1] = true;
            line.Write("+OK Marked");
        } else if (StartsWithNoCase(command, "NOOP")) {
            line.Write("+OK");
        } else if (StartsWithNoCase(command, "RSET")) {
            deleted.assign(messages.size(), false);
            line.Write("+OK");
        } else {
            line.Write("-ERR Unknown command");
        }
    }
    // Reached when ReadLine fails, because the client left without QUIT or the server is stopping.
    ++FDropped;
}

} // namespace MailTest
