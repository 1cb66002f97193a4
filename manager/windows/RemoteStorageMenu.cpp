/*
 * Puts a button on the form whose drop-down menu opens one of three storage browsers. A menu
 * action runs its click method through RunGuarded; the method builds the matching window on the
 * stack over a shared client and passes it to ShowBrowser. ShowBrowser attaches the archive
 * closures and the settings hook, then blocks in exec() until the browser closes, so the window
 * lives no longer than the click that opened it.
 */
#include "manager/windows/RemoteStorageMenu.h"

#include "client/framework/forms/GuardedHandler.h"
#include "manager/remotestorage/windows/EmailStorageWnd.h"
#include "manager/remotestorage/windows/FtpStorageWnd.h"
#include "manager/remotestorage/windows/GoogleDriveStorageWnd.h"
#include "manager/remotestorage/windows/RemoteStorageSettings.h"

#include <QAction>
#include <QMenu>

namespace Kvmanager {

// Keeps a reference to settingsFile, not a copy: the path must outlive this button, and a value
// assigned to it after construction is the one used when settings are saved.
TRemoteStorageMenu::TRemoteStorageMenu(const std::filesystem::path& settingsFile,
                                       Remotefilestorage::TArchiveWriter writer,
                                       Remotefilestorage::TArchiveRestorer restorer, QWidget* parent)
    : QToolButton(parent), FSettingsFile(settingsFile), FWriter(std::move(writer)),
      FRestorer(std::move(restorer))
{
    setObjectName(QStringLiteral("BRemoteDataStorage"));
    setText(QStringLiteral("Zdalny magazyn danych..."));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    popRemoteDataStorage = new QMenu(this);
    popRemoteDataStorage->setObjectName(QStringLiteral("popRemoteDataStorage"));
    popFtp = popRemoteDataStorage->addAction(QStringLiteral("File Transfer Protocol (FTP)..."));
    popFtp->setObjectName(QStringLiteral("popFtp"));
    // A doubled ampersand shows as one; a single one would mark a shortcut letter instead.
    popEmail = popRemoteDataStorage->addAction(QStringLiteral("Skrzynka email (POP3 && SMTP)..."));
    popEmail->setObjectName(QStringLiteral("popEmail"));
    popGoogle = popRemoteDataStorage->addAction(QStringLiteral("Google Drive..."));
    popGoogle->setObjectName(QStringLiteral("popGoogle"));
    setMenu(popRemoteDataStorage);
    connect(popFtp, &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { popFtpClick(); }); });
    connect(popEmail, &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { popEmailClick(); }); });
    connect(popGoogle, &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { popGoogleClick(); }); });
}

void TRemoteStorageMenu::popFtpClick()
{
    Remotefilestorage::TFtpStorageWnd window(Remotefilestorage::GetFtpStorageClient(), this->window());
    ShowBrowser(window);
}

void TRemoteStorageMenu::popEmailClick()
{
    Remotefilestorage::TEmailStorageWnd window(Remotefilestorage::GetEmailStorageClient(), this->window());
    ShowBrowser(window);
}

void TRemoteStorageMenu::popGoogleClick()
{
    Remotefilestorage::TGoogleDriveStorageWnd window(Remotefilestorage::GetGoogleDriveStorageClient(),
                                                     this->window());
    ShowBrowser(window);
}

void TRemoteStorageMenu::ShowBrowser(Remotefilestorage::TRemoteFileStorageBaseWnd& window)
{
    window.OnGetDatabaseArchive = FWriter;
    window.OnRestoreDatabaseArchive = FRestorer;
    // The path is tested when a change is reported, not when the browser opens.
    window.OnSettingsChanged = [this] {
        if (!FSettingsFile.empty()) {
            Remotefilestorage::SaveRemoteStorageSettings(FSettingsFile, true);
        }
    };
    CurrentStorageWnd = &window;
    // The callback is optional, and calling an empty std::function would throw.
    if (OnBrowserShown) {
        OnBrowserShown(true);
    }
    window.exec();
    if (OnBrowserShown) {
        OnBrowserShown(false);
    }
    // The window is destroyed as soon as the click method returns, so the pointer must not outlast
    // this call.
    CurrentStorageWnd = nullptr;
}

} // namespace Kvmanager
