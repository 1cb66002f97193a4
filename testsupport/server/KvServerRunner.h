#pragma once

// The kvserver program on a fresh data folder, for tests and benchmarks that talk to it over
// loopback as clients do, and a raw HTTP connection that sends exactly the bytes it is given.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace KvServerTest {

using namespace std::chrono_literals;

// Thousands of client sockets need as many descriptors as the system allows.
inline void RaiseOpenFileLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

class TKvServerRunner
{
public:
    // Starts the program on a new folder named after name, listening on a free port of 127.0.0.1,
    // with further lines of section HTTPSERVER (and further sections after them); Port() is 0 when
    // it ended or did not come up within 30 s. database: a file copied in as the folder's kv.dat
    // first, so the start opens it instead of creating one.
    TKvServerRunner(const std::filesystem::path& program, const std::string& name,
                    const std::string& httpServer = "", const std::filesystem::path& database = {})
        : FFolder(std::filesystem::temp_directory_path() /
                  ("kv-run-" + std::to_string(::getpid()) + "-" + name))
    {
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
        std::ofstream(FFolder / "kvserver.ini") << "[HTTPSERVER]\nPort=0\nListenAddress=127.0.0.1\n"
                                                << httpServer;
        if (!database.empty()) {
            std::filesystem::copy_file(database, FFolder / "kv.dat");
        }
        // The server writes its port to the pipe once it serves; the pipe ends unwritten when the
        // start fails.
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0) {
            return;
        }
        const std::string folder = FFolder.string();
        const std::string readyFd = std::to_string(ReadyFd);
        std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>("--data"),
                                const_cast<char*>(folder.c_str()), const_cast<char*>("--ready-fd"),
                                const_cast<char*>(readyFd.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Neither output is the test's: a server outliving a killed test then holds no pipe of the
        // test runner open.
        posix_spawn_file_actions_addopen(&actions, 1, (FFolder / "stdout.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, (FFolder / "stderr.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, ready[1], ReadyFd);
        if (::posix_spawn(&FPid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            FPid = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(ready[1]);
        // A first start creates the database, which takes seconds on a loaded machine.
        const std::string line = ReadLine(ready[0], 30s);
        ::close(ready[0]);
        if (FPid > 0 && !line.empty() && line.back() == '\n') {
            FPort = std::stoi(line);
        }
    }

    ~TKvServerRunner()
    {
        if (FPid > 0) {
            ::kill(FPid, SIGKILL);
            ::waitpid(FPid, nullptr, 0);
        }
        std::filesystem::remove_all(FFolder);
    }

    TKvServerRunner(const TKvServerRunner&) = delete;
    TKvServerRunner& operator=(const TKvServerRunner&) = delete;

    int Port() const { return FPort; }
    pid_t Pid() const { return FPid; }
    // Whether the program still runs; one that ended is reaped.
    bool Running()
    {
        if (FPid > 0 && ::waitpid(FPid, nullptr, WNOHANG) == FPid) {
            FPid = 0;
        }
        return FPid > 0;
    }
    const std::filesystem::path& Folder() const { return FFolder; }

    // A line of /proc/<pid>/status such as "VmRSS" or "VmHWM", in kB; -1 when absent.
    long StatusKb(const std::string& key) const
    {
        std::ifstream status("/proc/" + std::to_string(FPid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(key + ":")) {
                return std::stol(line.substr(key.size() + 1));
            }
        }
        return -1;
    }

private:
    // The descriptor the program gets the pipe on.
    static constexpr int ReadyFd = 3;

    // What comes from fd up to and with the first line end; less when it ends or time runs out.
    static std::string ReadLine(int fd, std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        std::string line;
        while (line.empty() || line.back() != '\n') {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd readable{fd, POLLIN, 0};
            char letter = 0;
            if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0 ||
                ::read(fd, &letter, 1) != 1) {
                break;
            }
            line += letter;
        }
        return line;
    }

    std::filesystem::path FFolder;
    pid_t FPid = 0;
    int FPort = 0;
};

struct THttpReply
{
    // 0 when no whole reply came.
    int Status = 0;
    std::string Head;
    std::string Body;
};

// One blocking connection to 127.0.0.1, from 127.0.0.1 or another loopback address (127.0.0.2 for
// a second client address).
class TRawConnection
{
public:
    explicit TRawConnection(int port, const char* from = "127.0.0.1")
        : FFd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in source{};
        source.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &source.sin_addr);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is picked at connect, per destination, so that a busy machine's closed loopback
        // connections waiting out their time do not use up the ports a bind alone may take.
        const int deferPort = 1;
        if (FFd >= 0 && (::setsockopt(FFd, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &deferPort, sizeof deferPort) != 0 ||
                         ::bind(FFd, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
                         ::connect(FFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)) {
            ::close(FFd);
            FFd = -1;
        }
    }
    ~TRawConnection()
    {
        if (FFd >= 0) {
            ::close(FFd);
        }
    }
    TRawConnection(const TRawConnection&) = delete;
    TRawConnection& operator=(const TRawConnection&) = delete;

    bool Connected() const { return FFd >= 0; }

    bool Send(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(FFd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // The next reply (framed by its Content-Length; none for 1xx), waiting at most limit in all.
    THttpReply ReadReply(std::chrono::milliseconds limit = 10s)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        std::size_t headEnd;
        while ((headEnd = FReceived.find("\r\n\r\n")) == std::string::npos) {
            if (!Receive(end)) {
                return {};
            }
        }
        THttpReply reply;
        reply.Head = FReceived.substr(0, headEnd + 4);
        std::size_t length = 0;
        const std::regex contentLength(R"(\r\ncontent-length: *(\d+))", std::regex::icase);
        std::smatch match;
        if (std::regex_search(reply.Head, match, contentLength)) {
            length = std::stoul(match[1]);
        }
        while (FReceived.size() < headEnd + 4 + length) {
            if (!Receive(end)) {
                return {};
            }
        }
        reply.Body = FReceived.substr(headEnd + 4, length);
        FReceived.erase(0, headEnd + 4 + length);
        reply.Status = reply.Head.starts_with("HTTP/1.1 ") ? std::stoi(reply.Head.substr(9, 3)) : -1;
        return reply;
    }

    // Whether the server ends the connection (end of stream or reset) within limit; what it sends
    // before is kept for ReadReply.
    bool ClosedWithin(std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (!Receive(end)) {
                return !FTimedOut;
            }
        }
        return false;
    }

private:
    // False at the end of the stream, on an error or once the time is up (FTimedOut).
    bool Receive(std::chrono::steady_clock::time_point end)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{FFd, POLLIN, 0};
        FTimedOut = left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0;
        if (FTimedOut) {
            return false;
        }
        char buffer[65536];
        const ssize_t got = ::recv(FFd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return false;
        }
        FReceived.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    int FFd;
    std::string FReceived;
    bool FTimedOut = false;
};

// The line of section HTTPSERVER that lets 127.0.0.1, the one client address of the tests, hold
// that many connections and a few besides.
// The bytes sent to or from port over 127.0.0.1 that a program has not read yet: what the kernel
// still queues for the server to read, or has not yet delivered from the clients.
inline long UnreadBytes(int port)
{
    char localPort[8];
    std::snprintf(localPort, sizeof localPort, ":%04X", port);
    std::ifstream table("/proc/net/tcp");
    long unread = 0;
    std::string line;
    std::getline(table, line); // the heading
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues;
        fields >> slot >> local >> remote >> state >> queues;
        const bool toServer = local.ends_with(localPort);
        const bool fromClient = remote.ends_with(localPort);
        if (state != "01" || (!toServer && !fromClient) || queues.find(':') == std::string::npos) {
            continue;
        }
        const long sending = std::stol(queues.substr(0, queues.find(':')), nullptr, 16);
        const long receiving = std::stol(queues.substr(queues.find(':') + 1), nullptr, 16);
        unread += toServer ? receiving : sending;
    }
    return unread;
}

// Waits, at most 20 s, until the server has read every byte sent to port: sent is not read, and a
// busy server may still be reading. Whether it has.
inline bool ServerHasReadEverything(int port)
{
    for (int i = 0; i < 400 && UnreadBytes(port) > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return UnreadBytes(port) == 0;
}

inline std::string RoomForConnections(int connections)
{
    return "MaxConnectionsPerAddress=" + std::to_string(connections + 16) + "\n";
}

// Connections that hold a server busy without a request: some send nothing, some a request head
// that never ends, a header line every second, until destroyed. They come from 127.0.0.1 like the
// clients they hinder, so the server must let that address hold more (RoomForConnections).
class TBadConnections
{
public:
    TBadConnections(int port, int idle, int trickling)
    {
        for (int i = 0; i < idle; ++i) {
            FIdle.push_back(std::make_unique<TRawConnection>(port));
        }
        for (int i = 0; i < trickling; ++i) {
            FTrickling.push_back(std::make_unique<TRawConnection>(port));
            FTrickling.back()->Send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        }
        FThread = std::thread([this] {
            while (!FDone) {
                for (const auto& connection : FTrickling) {
                    connection->Send("X-Slow: 1\r\n");
                }
                for (int i = 0; i < 10 && !FDone; ++i) {
                    std::this_thread::sleep_for(100ms);
                }
            }
        });
    }
    ~TBadConnections()
    {
        FDone = true;
        FThread.join();
    }
    TBadConnections(const TBadConnections&) = delete;
    TBadConnections& operator=(const TBadConnections&) = delete;

    // Whether every connection was made.
    bool Connected() const
    {
        const auto made = [](const auto& connection) { return connection->Connected(); };
        return std::all_of(FIdle.begin(), FIdle.end(), made) &&
               std::all_of(FTrickling.begin(), FTrickling.end(), made);
    }

private:
    std::vector<std::unique_ptr<TRawConnection>> FIdle;
    std::vector<std::unique_ptr<TRawConnection>> FTrickling;
    std::atomic<bool> FDone = false;
    std::thread FThread;
};

} // namespace KvServerTest
