#pragma once

// What the fake mail servers share: one client's connection (plain, TLS once begun), a TLS
// context with a certificate of the test CA, and a listening socket on a free port of 127.0.0.1.

#include <openssl/ssl.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace MailTest {

class TMailLine
{
public:
    TMailLine(int fd, SSL_CTX* context, const std::atomic<bool>& stopping);
    ~TMailLine();
    TMailLine(const TMailLine&) = delete;
    TMailLine& operator=(const TMailLine&) = delete;

    bool StartTls();
    bool OverTls() const { return FSsl != nullptr; }
    // The text and CR LF.
    bool Write(const std::string& text);
    bool WriteRaw(const std::string& bytes);
    // One line without its CR LF; false when the client left or the server stops.
    bool ReadLine(std::string& line, std::size_t chunk = 4096);

private:
    bool Fill(std::size_t chunk);

    int FFd;
    SSL_CTX* FContext;
    const std::atomic<bool>& FStopping;
    SSL* FSsl = nullptr;
    std::string FBuffer;
};

// A server context with a fresh certificate of the shared test CA; the CA's root is written into
// a fresh test folder named by folderName, as rootFile.
SSL_CTX* NewFakeServerContext(const char* folderName, std::filesystem::path& rootFile);

// A socket listening on 127.0.0.1 at a free port; receiveBuffer 0 keeps the system's size.
int ListenOnLoopback(int& port, int receiveBuffer = 0);

// Accepts one connection at a time on listener and hands it to talk, closing it after, until
// stopping is set.
void ServeConnections(int listener, const std::atomic<bool>& stopping,
                      const std::function<void(int client)>& talk);
// Ends ServeConnections on thread and closes the listener.
void StopServing(int listener, std::atomic<bool>& stopping, std::thread& thread);

bool StartsWithNoCase(const std::string& text, const std::string& prefix);

} // namespace MailTest
