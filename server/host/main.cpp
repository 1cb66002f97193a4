// kvserver: the database server, run in the foreground (under systemd as a simple service).
//
//   kvserver [--data DIR]
//
// DIR holds kvserver.ini, the database kv.dat and Logs/; by default the folder of the executable.
#include "shared/foundation/application/MyApplication.h"
#include "server/framework/http/AllocatorTuning.h"
#include "server/host/KvSrvc.h"

#include <cstring>
#include <iostream>
#include <string_view>

namespace {

constexpr const char* Usage = "usage: kvserver [--data DIR]\n";

} // namespace

int main(int argc, char** argv)
{
    using namespace Velmocommons;
    // Before the first allocation of any size: the figures must not depend on MALLOC_* variables.
    Velmoserver::TuneServerAllocator();
    std::filesystem::path dataFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--data" && i + 1 < argc) {
            dataFolder = argv[++i];
        } else if (argument.starts_with("--data=")) {
            dataFolder = argument.substr(std::strlen("--data="));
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
    return Velmoserver::TKvSrvc().ServiceExecute(std::filesystem::absolute(dataFolder));
}
