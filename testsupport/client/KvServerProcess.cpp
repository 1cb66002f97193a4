/*
 * Holds one server from the shared pool for the lifetime of an object: the constructor acquires it
 * and the destructor gives it back. A null runner means that no server came up, and the accessors
 * then give an empty folder or the failure text kept at construction.
 */
#include "testsupport/client/KvServerProcess.h"

#include "testsupport/client/SharedKvServers.h"
#include "testsupport/files/TestFiles.h"

namespace ClientTest {

// moreSettings follows the [ADMINISTRATOR] lines directly, so it must open with its own section
// header or its keys would land in that section.
TKvServerProcess::TKvServerProcess(const std::string& moreSettings, TFirstLogin firstLogin)
    : FRunner(TSharedKvServers::Instance().Acquire(std::string("[ADMINISTRATOR]\nInitialPassword=") +
                                                       AdministratorPassword + "\n" + moreSettings,
                                                   firstLogin == TFirstLogin::Pending))
{
    if (FRunner == nullptr) {
        FFailure = TSharedKvServers::Instance().Failure();
    }
}

TKvServerProcess::~TKvServerProcess()
{
    TSharedKvServers::Instance().Release(FRunner);
}

const std::filesystem::path& TKvServerProcess::DataFolder() const
{
    static const std::filesystem::path none;
    return FRunner != nullptr ? FRunner->Folder() : none;
}

std::string TKvServerProcess::Output() const
{
    if (FRunner == nullptr) {
        return FFailure;
    }
    return TestSupport::ReadFile(FRunner->Folder() / "Logs" / "service.log") +
           TestSupport::ReadFile(FRunner->Folder() / "stderr.txt");
}

} // namespace ClientTest
