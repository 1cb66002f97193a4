#pragma once

#include "manager/remotestorage/windows/RemoteFileStorageBaseWnd.h"

#include <QToolButton>

#include <filesystem>
#include <functional>

class QAction;
class QMenu;

namespace Kvmanager {

// "Zdalny magazyn danych...": the menu of the remote storage windows on the "Archiwizacja" tab. It
// opens the FTP, the mailbox or the Google Drive browser over the process's client with the main window's
// archive closures and saves remote.ini, quietly, after every change of the settings. OnBrowserShown tells
// when a browser opens and closes: the archive closures use the service from the browser's worker
// meanwhile. GUI thread only.
class TRemoteStorageMenu : public QToolButton
{
    Q_OBJECT

public:
    // settingsFile is read when a browser reports a change; empty keeps no settings.
    TRemoteStorageMenu(const std::filesystem::path& settingsFile, Remotefilestorage::TArchiveWriter writer,
                       Remotefilestorage::TArchiveRestorer restorer, QWidget* parent);

    std::function<void(bool shown)> OnBrowserShown;

    QMenu* popRemoteDataStorage;
    QAction* popFtp;
    QAction* popEmail;
    QAction* popGoogle;
    // The browser shown at the moment; null otherwise.
    QWidget* CurrentStorageWnd = nullptr;

private:
    void popFtpClick();
    void popEmailClick();
    void popGoogleClick();
    // The browser over the archive closures, shown modally.
    void ShowBrowser(Remotefilestorage::TRemoteFileStorageBaseWnd& window);

    const std::filesystem::path& FSettingsFile;
    Remotefilestorage::TArchiveWriter FWriter;
    Remotefilestorage::TArchiveRestorer FRestorer;
};

} // namespace Kvmanager
