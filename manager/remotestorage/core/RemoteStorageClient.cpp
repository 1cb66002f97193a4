#include "manager/remotestorage/core/RemoteStorageClient.h"

#include <sstream>

namespace Remotefilestorage {

void TRemoteFileStorageClient::Abort()
{
    throw EAbort();
}

void TRemoteFileStorageClient::MakeRoot()
{
    Root.reset(NewDirectory(nullptr));
    Root->Client = this;
}

bool TRemoteFileStorageClient::StoreDatabaseFromHandler(TRemoteItem*& stored)
{
    if (Current == nullptr || !IsConnected() || !OnGetDatabaseData) {
        return false;
    }
    std::stringstream archive;
    if (!OnGetDatabaseData(*this, archive)) {
        return false;
    }
    archive.seekg(0);
    StoreDatabase(archive, stored);
    return true;
}

bool TRemoteFileStorageClient::RetrieveDatabaseToHandler(TRemoteFile* file)
{
    if (!IsConnected() || file == nullptr || file->Kind != akDatabase || !OnDatabaseRetrieved) {
        return false;
    }
    std::stringstream archive;
    Retrieve(file, archive);
    archive.seekg(0);
    return OnDatabaseRetrieved(*this, file, archive);
}

} // namespace Remotefilestorage
