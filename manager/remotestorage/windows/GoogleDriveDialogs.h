#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/CustomMessageWndBase.h"
#include "client/framework/frames/ValueWnd.h"

#include <QString>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The small windows of the Google Drive browser. None talks to the network: the browser hands them
// texts and items and takes their answers back to the client. GUI thread only.
namespace Remotefilestorage {

class TRemoteItem;
class TGoogleDriveStorageClient;

// Shown while the user signs in through the system's browser; Cancel (and Esc) only tell OnCancel,
// the browser closes the splash. Its texts are the same in every language.
class TGoogleDriveLoginSplashWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TGoogleDriveLoginSplashWnd(QWidget* parent = nullptr);

    void reject() override;

    std::function<void()> OnCancel;
    QLabel* LTitle;
    QLabel* LNotice;
    QProgressBar* ActivityIndicator;
    QPushButton* BCancel;
};

// The note on the per-file scope, on the orange of a notice, with "Don't show this anymore".
class TGoogleDriveScopeInformationWnd : public Velmocommons::TCustomMessageWndBase
{
    Q_OBJECT

public:
    explicit TGoogleDriveScopeInformationWnd(QWidget* parent = nullptr);

    bool GetDontShowAgain() const;
    void SetDontShowAgain(bool value);

    QCheckBox* CBDontShowAgain;
    QPushButton* BOK;

protected:
    void OnShellLoaded() override;
    void showEvent(QShowEvent* event) override;
};

// The name of a new or renamed folder.
class TGoogleDriveDirNameWnd : public Velmocommons::TValueWnd
{
    Q_OBJECT

public:
    explicit TGoogleDriveDirNameWnd(QWidget* parent = nullptr);
};

// An item's description, line breaks kept; Esc asks before typed text is dropped.
class TGoogleDriveDescriptionWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TGoogleDriveDescriptionWnd(QWidget* parent = nullptr);

    void SetDescriptionText(const std::string& text);
    // As typed: not trimmed.
    std::string GetDescriptionText() const;
    void reject() override;

    QPlainTextEdit* MValue;
    QPushButton* BOK;
    QPushButton* BCancel;

private:
    QString FGiven;
};

// What Drive says of an item; "Show full metadata" tells OnShowFullInformation.
class TGoogleDriveItemPropertiesWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TGoogleDriveItemPropertiesWnd(QWidget* parent = nullptr);

    void ShowItem();

    TRemoteItem* Item = nullptr;
    std::function<void(TGoogleDriveItemPropertiesWnd& sender)> OnShowFullInformation;
    QLineEdit* EFileName;
    QLabel* LMimeTypeValue;
    QLabel* LSizeValue;
    QLabel* LCreatedDateValue;
    QLabel* LModifiedDateValue;
    QLabel* LSharedValue;
    QLabel* LStarredValue;
    QPlainTextEdit* MDescription;
    QPushButton* BFullInformation;
    QPushButton* BClose;
};

// An item's whole resource as Drive sends it, saved as UTF-8 on request.
class TGoogleDriveItemInformationWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TGoogleDriveItemInformationWnd(QWidget* parent = nullptr);

    void SetContent(const std::string& text);
    std::string GetContent() const;
    // Writes the content to the file the save dialog chose; nothing when it was cancelled.
    void SaveContent();

    // Proposed by the save dialog.
    std::string FileName;
    QPlainTextEdit* MContent;
    QPushButton* BSave;
    QPushButton* BClose;

protected:
    void showEvent(QShowEvent* event) override;
};

// Whether the sign-in is remembered on this computer.
class TGoogleDriveSettingsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TGoogleDriveSettingsWnd(QWidget* parent = nullptr);

    void LoadFromClient();
    void SaveToClient();

    TGoogleDriveStorageClient* Client = nullptr;
    QCheckBox* CBAutoStoreSessions;
    QPushButton* BOK;
    QPushButton* BCancel;
};

} // namespace Remotefilestorage
