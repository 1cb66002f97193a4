#include "client/ksef/windows/Ksef2ClientSideContextWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/KsefFilePathFrame.h"
#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/operations/KsefStates.h"
#include "client/ksef/rules/KsefEntryRules.h"
#include "client/ksef/windows/KsefMessageWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_Ksef2ContextWnd.h" // made by uic from Ksef2ContextWnd.ui

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ksefwindows {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

bool FileExists(const std::string& path)
{
    // Through symbolic links.
    const QFileInfo file(ToQString(path));
    return file.exists() && file.isFile();
}

} // namespace

TKsef2ClientSideContextWnd::TKsef2ClientSideContextWnd(const char* section, bool offline,
                                                       const Companysettings::TMySettings& settings,
                                                       const TKsefMessageKind& demoConfirm,
                                                       const TKsefMessageKind& productionConfirm, QWidget* parent)
    : TKsef2ContextWnd(section, !offline, parent)
    , FSection(section)
    , FOffline(offline)
    , FSettings(settings)
    , FCerFrame(new Velmocommons::TKsefCerFilePathFrame)
    , FKeyFrame(new Velmocommons::TKsefKeyFilePathFrame)
    , FDemoConfirm(new TKsef2MessageWnd(demoConfirm, this))
    , FProductionConfirm(new TKsef2MessageWnd(productionConfirm, this))
{
    auto* group = new QGroupBox(QString::fromUtf8(offline ? "Certyfikat KSeF offline:" : "Certyfikat KSeF dostępowy:"));
    group->setObjectName(QLatin1String(offline ? "GBOfflineCertificate" : "GBAccessCertificate"));
    auto* layout = new QVBoxLayout(group);
    auto* cerLabel = new QLabel(QString::fromUtf8("Ścieżka do pliku certyfikatu (*.cer):"), group);
    cerLabel->setObjectName(QStringLiteral("LCerFilePath"));
    cerLabel->setBuddy(FCerFrame->EPath);
    auto* keyLabel = new QLabel(QString::fromUtf8("Ścieżka do pliku klucza prywatnego (*.key):"), group);
    keyLabel->setObjectName(QStringLiteral("LKeyFilePath"));
    keyLabel->setBuddy(FKeyFrame->EPath);
    FCerFrame->setObjectName(QStringLiteral("CerFilePathFrame"));
    FKeyFrame->setObjectName(QStringLiteral("KeyFilePathFrame"));
    layout->addWidget(cerLabel);
    layout->addWidget(FCerFrame);
    layout->addWidget(keyLabel);
    layout->addWidget(FKeyFrame);
    FCerFrame->setMinimumWidth(FCerFrame->fontMetrics().averageCharWidth() * 48);
    // Between the context and the store groups; Tab follows.
    FUi->WindowLayout->insertWidget(FUi->WindowLayout->indexOf(FUi->GBSession), group);
    setTabOrder(FUi->ContextTypeFrame, FCerFrame->EPath);
    setTabOrder(FCerFrame->EPath, FCerFrame->SBPath);
    setTabOrder(FCerFrame->SBPath, FCerFrame->SBClear);
    setTabOrder(FCerFrame->SBClear, FKeyFrame->EPath);
    setTabOrder(FKeyFrame->EPath, FKeyFrame->SBPath);
    setTabOrder(FKeyFrame->SBPath, FKeyFrame->SBClear);
    setTabOrder(FKeyFrame->SBClear, offline ? static_cast<QWidget*>(FUi->BOK) : FUi->CBStoreSession);
    connect(FUi->RBDemo, &QRadioButton::clicked, this, &TKsef2ClientSideContextWnd::LoadCertificatePaths);
    connect(FUi->RBDeployed, &QRadioButton::clicked, this, &TKsef2ClientSideContextWnd::LoadCertificatePaths);
    setWindowTitle(QString::fromUtf8(offline ? "Utwórz fakturę KSeF offline" : "Nowe uwierzytelnienie KSeF"));
    if (offline) {
        FUi->BOK->setText(QString::fromUtf8("Utwórz fakturę offline..."));
    }
    Velmocommons::GTL_UpdateMe(*this);
}

TKsef2ClientSideContextWnd::~TKsef2ClientSideContextWnd() = default;

std::string TKsef2ClientSideContextWnd::GetCerFilePath() const
{
    return ToStdString(FCerFrame->GetPath());
}

std::string TKsef2ClientSideContextWnd::GetKeyFilePath() const
{
    return ToStdString(FKeyFrame->GetPath());
}

void TKsef2ClientSideContextWnd::InitializeFromSettings()
{
    SetMode(Ksef2operations::KsefModeOf(FSettings.KsefMode) == Protocol::TKsefMode::Production
                ? static_cast<int>(Ksef2client::TKsef2Mode::Production)
                : static_cast<int>(Ksef2client::TKsef2Mode::Demo));
    InitializeContext(FSettings.GetKsefDefaultContextId());
    LoadCertificatePaths();
    if (!FOffline) {
        FUi->CBStoreSession->setChecked(FSettings.KsefStoreSession);
    }
}

void TKsef2ClientSideContextWnd::LoadCertificatePaths()
{
    const Companysettings::TMySettings& s = FSettings;
    const bool demo = GetMode() == static_cast<int>(Ksef2client::TKsef2Mode::Demo);
    const std::string& cer = FOffline ? (demo ? s.KsefDemoOfflineCerFilePath : s.KsefOfflineCerFilePath)
                                      : (demo ? s.KsefDemoAccessCerFilePath : s.KsefAccessCerFilePath);
    const std::string& key = FOffline ? (demo ? s.KsefDemoOfflineKeyFilePath : s.KsefOfflineKeyFilePath)
                                      : (demo ? s.KsefDemoAccessKeyFilePath : s.KsefAccessKeyFilePath);
    FCerFrame->SetPath(ToQString(cer));
    FKeyFrame->SetPath(ToQString(key));
}

bool TKsef2ClientSideContextWnd::ConfirmEnvironment()
{
    const std::string cer = GetCerFilePath();
    const std::string key = GetKeyFilePath();
    const auto ask = [this](const char* prompt) {
        return Velmocommons::MsgBox(Velmocommons::GTL_LngStr(FSection, prompt),
                                    Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) == Velmocommons::IDYES;
    };
    const auto refuse = [this](const char* error, QWidget* focus) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(FSection, error));
        focus->setFocus();
        return false;
    };
    using enum Ksefrules::TClientSideOkStep;
    for (const Ksefrules::TClientSideOkStep step :
         Ksefrules::ClientSideOkSteps(GetIdentifier(), cer, key, FileExists(cer), FileExists(key))) {
        switch (step) {
        case ErrorNoIdentifier:
            return refuse("ErrorNoIdentifier", FUi->EIdentifier);
        case ErrorNoCerFilePath:
            return refuse("ErrorNoCerFilePath", FCerFrame);
        case ErrorNoKeyFilePath:
            return refuse("ErrorNoKeyFilePath", FKeyFrame);
        case AskMissingCerFile:
            if (!ask("NonExistentCerFilePrompt")) {
                return false;
            }
            break;
        case AskMissingKeyFile:
            if (!ask("NonExistentKeyFilePrompt")) {
                return false;
            }
            break;
        case ConfirmEnvironment:
            return (GetMode() == static_cast<int>(Ksef2client::TKsef2Mode::Demo) ? FDemoConfirm
                                                                                 : FProductionConfirm)
                       ->Ask(this) == Velmocommons::IDYES;
        }
    }
    return false;
}

TNewClientSideKsef2SessionWnd::TNewClientSideKsef2SessionWnd(const Companysettings::TMySettings& settings,
                                                             QWidget* parent)
    : TKsef2ClientSideContextWnd("NewClientSideKsef2SessionWnd", false, settings, NewSessionDemoConfirm(),
                                 NewSessionProductionConfirm(), parent)
{
}

bool TNewClientSideKsef2SessionWnd::GetStoreSession() const
{
    return FUi->CBStoreSession->isChecked();
}

TMakeClientSideKsef2OfflineInvoiceWnd::TMakeClientSideKsef2OfflineInvoiceWnd(
    const Companysettings::TMySettings& settings, QWidget* parent)
    : TKsef2ClientSideContextWnd("MakeClientSideKsef2OfflineInvoiceWnd", true, settings, OfflineDemoConfirm(),
                                 OfflineProductionConfirm(), parent)
{
}

} // namespace Ksefwindows
