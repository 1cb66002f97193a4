#include "testsupport/mail/FakeSmtpServer.h"

#include "shared/foundation/text/StrConv.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/mail/FakeMailLine.h"

#include <openssl/ssl.h>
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

std::string Base64Decoded(const std::string& text)
{
    return Velmocommons::StrConv_Base64Decode(text);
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
    FTls->Context = NewFakeServerContext("smtp", FRootFile);
    // A small receive window keeps a slow server's client waiting on the slow reads.
    FListener = ListenOnLoopback(FPort, behaviour == TSmtpBehaviour::SlowData ? 4096 : 0);
    FThread =
        std::thread([this] { ServeConnections(FListener, FStopping, [this](int client) { Talk(client); }); });
}

TFakeSmtpServer::~TFakeSmtpServer()
{
    StopServing(FListener, FStopping, FThread);
}

void TFakeSmtpServer::DeliverTo(std::shared_ptr<TFakeMailbox> mailbox)
{
    std::lock_guard lock(FLock);
    FMailbox = std::move(mailbox);
}

std::vector<TReceivedMail> TFakeSmtpServer::Received() const
{
    std::lock_guard lock(FLock);
    return FReceived;
}

void TFakeSmtpServer::Talk(int client)
{
    TMailLine line(client, FTls->Context, FStopping);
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
                if (FMailbox) {
                    FMailbox->Add(mail.Data);
                }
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
