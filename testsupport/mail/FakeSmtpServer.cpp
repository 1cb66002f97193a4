#include "testsupport/mail/FakeSmtpServer.h"

#include "shared/foundation/text/StrConv.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/TestCa.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace MailTest {

struct TFakeSmtpServer::TTls
{
    SSL_CTX* Context = nullptr;
    ~TTls() { SSL_CTX_free(Context); }
};

namespace {

// The connection of one client: its socket, and TLS once it began.
class TLine
{
public:
    TLine(int fd, SSL_CTX* context, const std::atomic<bool>& stopping)
        : FFd(fd)
        , FContext(context)
        , FStopping(stopping)
    {
    }
    ~TLine()
    {
        if (FSsl != nullptr) {
            SSL_shutdown(FSsl);
            SSL_free(FSsl);
        }
    }

    bool StartTls()
    {
        FSsl = SSL_new(FContext);
        SSL_set_fd(FSsl, FFd);
        return SSL_accept(FSsl) == 1;
    }
    bool OverTls() const { return FSsl != nullptr; }

    bool Write(const std::string& text)
    {
        const std::string line = text + "\r\n";
        if (FSsl != nullptr) {
            return SSL_write(FSsl, line.data(), static_cast<int>(line.size())) > 0;
        }
        return ::send(FFd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    }

    // One line without its CR LF; false when the client left or the server stops.
    bool ReadLine(std::string& line, std::size_t chunk = 4096)
    {
        for (;;) {
            const std::size_t end = FBuffer.find("\r\n");
            if (end != std::string::npos) {
                line = FBuffer.substr(0, end);
                FBuffer.erase(0, end + 2);
                return true;
            }
            if (!Fill(chunk)) {
                return false;
            }
        }
    }

private:
    bool Fill(std::size_t chunk)
    {
        while (FSsl == nullptr || SSL_pending(FSsl) == 0) {
            if (FStopping) {
                return false;
            }
            pollfd wait{FFd, POLLIN, 0};
            const int ready = ::poll(&wait, 1, 50);
            if (ready > 0) {
                break;
            }
            if (ready < 0) {
                return false;
            }
        }
        std::string data(chunk, '\0');
        const int read = FSsl != nullptr ? SSL_read(FSsl, data.data(), static_cast<int>(chunk))
                                         : static_cast<int>(::recv(FFd, data.data(), chunk, 0));
        if (read <= 0) {
            return false;
        }
        FBuffer.append(data, 0, static_cast<std::size_t>(read));
        return true;
    }

    int FFd;
    SSL_CTX* FContext;
    const std::atomic<bool>& FStopping;
    SSL* FSsl = nullptr;
    std::string FBuffer;
};

std::string Base64Decoded(const std::string& text)
{
    return Velmocommons::StrConv_Base64Decode(text);
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

std::string Angled(const std::string& text)
{
    const std::size_t open = text.find('<');
    const std::size_t close = text.rfind('>');
    return open == std::string::npos || close == std::string::npos ? text : text.substr(open + 1, close - open - 1);
}

} // namespace

TFakeSmtpServer::TFakeSmtpServer(TSmtpSecurity security, std::string user, std::string password,
                                 TSmtpBehaviour behaviour)
    : FSecurity(security)
    , FUser(std::move(user))
    , FPassword(std::move(password))
    , FBehaviour(behaviour)
    , FTls(std::make_unique<TTls>())
{
    // A client that hangs up while TLS writes would end the test process otherwise.
    ::signal(SIGPIPE, SIG_IGN);
    const KsefTest::TIssued server = KsefTest::SharedTestCa().IssueServer();
    FTls->Context = SSL_CTX_new(TLS_server_method());
    if (FTls->Context == nullptr || SSL_CTX_use_certificate(FTls->Context, server.Certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(FTls->Context, server.Key.get()) != 1) {
        throw std::runtime_error("fake SMTP: no TLS context");
    }
    FRootFile = TestSupport::FreshTestFolder("smtp") / "root.pem";
    KsefTest::SharedTestCa().WriteRootPem(FRootFile);

    FListener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(FListener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (behaviour == TSmtpBehaviour::SlowData) {
        // A small receive window keeps the client's upload waiting on the slow reads.
        const int small = 4096;
        ::setsockopt(FListener, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(FListener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(FListener, 4) != 0 ||
        ::getsockname(FListener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("fake SMTP: cannot listen");
    }
    FPort = ntohs(address.sin_port);
    FThread = std::thread([this] { Serve(); });
}

TFakeSmtpServer::~TFakeSmtpServer()
{
    FStopping = true;
    ::shutdown(FListener, SHUT_RDWR);
    FThread.join();
    ::close(FListener);
}

std::vector<TReceivedMail> TFakeSmtpServer::Received() const
{
    std::lock_guard lock(FLock);
    return FReceived;
}

void TFakeSmtpServer::Serve()
{
    while (!FStopping) {
        pollfd wait{FListener, POLLIN, 0};
        if (::poll(&wait, 1, 50) <= 0) {
            continue;
        }
        const int client = ::accept(FListener, nullptr, nullptr);
        if (client < 0) {
            continue;
        }
        Talk(client);
        ::close(client);
    }
}

void TFakeSmtpServer::Talk(int client)
{
    TLine line(client, FTls->Context, FStopping);
    if (FBehaviour == TSmtpBehaviour::Silent) {
        std::string ignored;
        while (line.ReadLine(ignored)) {
        }
        return;
    }
    if (FSecurity == TSmtpSecurity::ImplicitTls && !line.StartTls()) {
        return;
    }
    line.Write("220 fake.smtp.test ESMTP");
    TReceivedMail mail;
    std::string command;
    while (line.ReadLine(command)) {
        if (StartsWithNoCase(command, "EHLO")) {
            line.Write("250-fake.smtp.test");
            if (FSecurity == TSmtpSecurity::StartTls && !line.OverTls()) {
                line.Write("250-STARTTLS");
            }
            line.Write("250-AUTH PLAIN LOGIN");
            line.Write("250 8BITMIME");
        } else if (StartsWithNoCase(command, "HELO")) {
            line.Write("250 fake.smtp.test");
        } else if (StartsWithNoCase(command, "STARTTLS")) {
            line.Write("220 Ready to start TLS");
            if (!line.StartTls()) {
                return;
            }
        } else if (StartsWithNoCase(command, "AUTH")) {
            std::string user;
            std::string password;
            if (StartsWithNoCase(command, "AUTH PLAIN")) {
                std::string encoded = command.size() > 11 ? command.substr(11) : std::string();
                if (encoded.empty()) {
                    line.Write("334 ");
                    line.ReadLine(encoded);
                }
                const std::string plain = Base64Decoded(encoded);
                const std::size_t first = plain.find('\0');
                const std::size_t second = plain.find('\0', first + 1);
                if (first != std::string::npos && second != std::string::npos) {
                    user = plain.substr(first + 1, second - first - 1);
                    password = plain.substr(second + 1);
                }
            } else {
                std::string encoded;
                line.Write("334 VXNlcm5hbWU6");
                line.ReadLine(encoded);
                user = Base64Decoded(encoded);
                line.Write("334 UGFzc3dvcmQ6");
                line.ReadLine(encoded);
                password = Base64Decoded(encoded);
            }
            if (user == FUser && password == FPassword) {
                mail.User = user;
                line.Write("235 2.7.0 Authentication successful");
            } else {
                ++FRefused;
                line.Write("535 5.7.8 Authentication credentials invalid");
            }
        } else if (StartsWithNoCase(command, "MAIL FROM:")) {
            if (!FUser.empty() && mail.User.empty()) {
                line.Write("530 5.7.0 Authentication required");
                continue;
            }
            mail.From = Angled(command.substr(10));
            line.Write("250 OK");
        } else if (StartsWithNoCase(command, "RCPT TO:")) {
            mail.Recipients.push_back(Angled(command.substr(8)));
            line.Write("250 OK");
        } else if (StartsWithNoCase(command, "DATA")) {
            line.Write("354 End data with <CR><LF>.<CR><LF>");
            std::string data;
            std::string text;
            const std::size_t chunk = FBehaviour == TSmtpBehaviour::SlowData ? 512 : 65536;
            bool complete = false;
            while (line.ReadLine(text, chunk)) {
                if (text == ".") {
                    complete = true;
                    break;
                }
                data += (text.rfind("..", 0) == 0 ? text.substr(1) : text) + "\r\n";
                if (FBehaviour == TSmtpBehaviour::SlowData) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            }
            if (!complete) {
                return;
            }
            mail.Data = data;
            mail.OverTls = line.OverTls();
            {
                std::lock_guard lock(FLock);
                FReceived.push_back(mail);
            }
            line.Write("250 OK queued");
        } else if (StartsWithNoCase(command, "RSET")) {
            mail = TReceivedMail{mail.User};
            line.Write("250 OK");
        } else if (StartsWithNoCase(command, "QUIT")) {
            line.Write("221 Bye");
            return;
        } else {
            line.Write("502 Command not implemented");
        }
    }
}

TParsedMail ParseMail(const std::string& mime)
{
    // Python's e-mail package reads the message; the fields come back one per line, bytes as base64.
    const std::filesystem::path folder = TestSupport::FreshTestFolder("mailparse");
    TestSupport::WriteFile(folder / "message.eml", mime);
    TestSupport::WriteFile(folder / "parse.py", R"(import base64, email, email.policy, sys
m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)
def out(key, value):
    print(key + '\t' + base64.b64encode(str(value if value is not None else '').encode()).decode())
for key, header in [('Subject', 'Subject'), ('From', 'From'), ('ReplyTo', 'Reply-To'), ('To', 'To'),
                    ('MessageId', 'Message-ID'), ('Notification', 'Disposition-Notification-To'),
                    ('Priority', 'X-Priority')]:
    out(key, m[header])
for part in m.walk():
    if part.is_multipart():
        continue
    out('PartType', part.get_content_type())
    out('PartName', part.get_filename())
    print('PartBytes\t' + base64.b64encode(part.get_payload(decode=True) or b'').decode())
)");
    TParsedMail parsed;
    FILE* pipe = ::popen(("python3 '" + (folder / "parse.py").string() + "' '" + (folder / "message.eml").string() +
                          "' 2>&1").c_str(),
                         "r");
    if (pipe == nullptr) {
        parsed.Error = "python3 did not start";
        return parsed;
    }
    std::string output;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, read);
    }
    parsed.Ok = ::pclose(pipe) == 0;
    if (!parsed.Ok) {
        parsed.Error = output;
        return parsed;
    }
    std::istringstream lines(output);
    std::string entry;
    while (std::getline(lines, entry)) {
        const std::size_t tab = entry.find('\t');
        if (tab == std::string::npos) {
            continue;
        }
        const std::string key = entry.substr(0, tab);
        const std::string value = Base64Decoded(entry.substr(tab + 1));
        if (key == "Subject") parsed.Subject = value;
        else if (key == "From") parsed.From = value;
        else if (key == "ReplyTo") parsed.ReplyTo = value;
        else if (key == "To") parsed.To = value;
        else if (key == "MessageId") parsed.MessageId = value;
        else if (key == "Notification") parsed.DispositionNotificationTo = value;
        else if (key == "Priority") parsed.Priority = value;
        else if (key == "PartType") parsed.Parts.push_back({value, {}, {}});
        else if (key == "PartName" && !parsed.Parts.empty()) parsed.Parts.back().FileName = value;
        else if (key == "PartBytes" && !parsed.Parts.empty()) parsed.Parts.back().Bytes = value;
    }
    return parsed;
}

} // namespace MailTest
