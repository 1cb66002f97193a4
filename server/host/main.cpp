// kvserver: the database server, run in the foreground (under systemd as a simple service).
//
//   kvserver [--data DIR] [--ready-fd FD]
//
// DIR holds kvserver.ini, the database kv.dat and Logs/; by default the folder of the executable.
// FD: an open descriptor (a pipe) that gets the listening port and a line end once the server
// serves, and is closed then; a start that fails closes it with nothing written. A program that
// starts kvserver knows so when it is ready without reading its log.
#include "shared/foundation/application/MyApplication.h"
#include "server/framework/http/AllocatorTuning.h"
#include "server/host/KvSrvc.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

constexpr const char* Usage = "usage: kvserver [--data DIR] [--ready-fd FD]\n";

// A descriptor number; nullopt for anything else.
std::optional<int> Descriptor(std::string_view text)
{
    int fd = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fd);
    if (error != std::errc() || end != text.data() + text.size() || fd < 0) {
        return std::nullopt;
    }
    return fd;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace Velmocommons;
    // Before the first allocation of any size: the figures must not depend on MALLOC_* variables.
    Velmoserver::TuneServerAllocator();
    std::filesystem::path dataFolder;
    int readyFd = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--data" && i + 1 < argc) {
            dataFolder = argv[++i];
        } else if (argument.starts_with("--data=")) {
            dataFolder = argument.substr(std::strlen("--data="));
        } else if (argument == "--ready-fd" && i + 1 < argc && Descriptor(argv[i + 1])) {
            readyFd = *Descriptor(argv[++i]);
        } else if (argument == "--help") {
            std::cout << Usage;
            return 0;
        } else {
            std::cerr << Usage;
            return 2;
        }
    }
    try {
        SetMyAppProgramKind(TProgramKind::Server);
        if (dataFolder.empty()) {
            dataFolder = MyApp().GetDirectory();
        }
    } catch (const std::exception& error) {
        std::cerr << "kvserver: " << error.what() << std::endl;
        return 1;
    }
    return Velmoserver::TKvSrvc().ServiceExecute(std::filesystem::absolute(dataFolder), readyFd);
}
