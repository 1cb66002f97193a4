#include "testsupport/client/KvServerProcess.h"

#include <atomic>
#include <fstream>
#include <iterator>

namespace ClientTest {

namespace {

std::string FolderName()
{
    static std::atomic<int> count{0};
    return "client-" + std::to_string(++count);
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

TKvServerProcess::TKvServerProcess(const std::string& moreSettings)
    : FRunner(KVSERVER_PATH, FolderName(),
              std::string("[ADMINISTRATOR]\nInitialPassword=") + AdministratorPassword + "\n" + moreSettings)
{
}

std::string TKvServerProcess::Output() const
{
    return ReadAll(FRunner.Folder() / "Logs" / "service.log") + ReadAll(FRunner.Folder() / "stderr.txt");
}

} // namespace ClientTest
