#include "client/app/login/LoginWindow.h"

#include "client/app/login/HowToStartWnd.h"
#include "client/app/login/LoginWindowRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/QtText.h"
#include "ui_LoginWindow.h" // made by uic from LoginWindow.ui

namespace Velmocommons {

TLoginWindow::TLoginWindow(QWidget* parent)
    : TBaseForm("LoginWnd", parent)
    , FUi(std::make_unique<Ui::TLoginWindow>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Sized by the font rather than in the form, so that it follows the screen's scaling.
    FUi->ELogin->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
    FUi->CBPaths->setCompleter(nullptr);
    FUi->LResetPassword->setVisible(false);
    connect(FUi->BOK, &QPushButton::clicked, this, Guarded(this, &TLoginWindow::OnOkClick));
    connect(FUi->BCancel, &QPushButton::clicked, this, &TLoginWindow::reject);
    connect(FUi->BNetwork, &QPushButton::clicked, this, [this] { SetNetworkSectionShown(!NetworkSectionShown()); });
    connect(FUi->BHowToStart, &QPushButton::clicked, this, [this] { HowToStartWindow().exec(); });
    connect(FUi->LResetPassword, &QLabel::linkActivated, this, Guarded(this, &TLoginWindow::OnResetPasswordClick));
}

TLoginWindow::~TLoginWindow() = default;

bool TLoginWindow::Ask(Network::TLoginPromptValues& values, const std::vector<std::string>& rememberedServers)
{
    Prepare(values, rememberedServers);
    FValues = &values;
    const bool accepted = exec() == Accepted;
    FValues = nullptr;
    FOnResetPassword = nullptr;
    FUi->EPassword->clear(); // the connection has the password now
    return accepted;
}

void TLoginWindow::Prepare(const Network::TLoginPromptValues& values, const std::vector<std::string>& rememberedServers)
{
    FUi->CBPaths->clear();
    for (const std::string& server : rememberedServers) {
        FUi->CBPaths->addItem(ToQString(server));
    }
    FUi->CBPaths->setCurrentIndex(-1);
    FUi->CBPaths->setEditText(ToQString(values.ServerPath));
    FUi->EPort->setText(QString::number(values.ServerPort));
    FUi->CBUseSSL->setChecked(values.UseSSL);
    FTlsOptionEnabled = values.TlsOptionEnabled;
    FUi->CBUseSSL->setEnabled(FTlsOptionEnabled);
    FUi->LResetPassword->setVisible(values.ResetPasswordVisible);
    FOnResetPassword = values.OnResetPassword;
    FUi->ELogin->clear();
    FUi->EPassword->clear();
    SetNetworkSectionShown(true);
    FUi->ELogin->setFocus();
}

void TLoginWindow::SetNetworkSectionShown(bool shown)
{
    FUi->Bevel->setVisible(shown);
    FUi->BottomPanel->setVisible(shown);
    FUi->BNetwork->setText(ToQString(TLoginWindowRules::NetworkButtonCaption(shown)));
    // The button keeps a letter in both of its texts.
    GiveMnemonics(*this);
}

bool TLoginWindow::NetworkSectionShown() const
{
    return !FUi->BottomPanel->isHidden();
}

THowToStartWnd& TLoginWindow::HowToStartWindow()
{
    if (!FHowToStart) {
        FHowToStart = std::make_unique<THowToStartWnd>(this);
    }
    return *FHowToStart;
}

void TLoginWindow::OnOkClick()
{
    TLoginEntry entry;
    entry.Login = ToStdString(FUi->ELogin->text());
    entry.Password = ToStdString(FUi->EPassword->text());
    entry.ServerPath = ToStdString(FUi->CBPaths->currentText());
    entry.PortText = ToStdString(FUi->EPort->text());
    entry.TlsTicked = FUi->CBUseSSL->isChecked();
    entry.TlsOptionEnabled = FTlsOptionEnabled;
    const TLoginOutcome outcome = TLoginWindowRules::Accept(entry);
    FUi->ELogin->setText(ToQString(outcome.Login));
    FUi->EPassword->setText(ToQString(outcome.Password));
    if (!outcome.Error.empty()) {
        ErrorMsg(outcome.Error);
        return;
    }
    if (FValues != nullptr) {
        FValues->UserLogin = outcome.Login;
        FValues->UserPassword = outcome.Password;
        FValues->ServerPath = outcome.ServerPath;
        FValues->ServerPort = outcome.Port;
        FValues->UseSSL = outcome.UseSSL;
    }
    done(Accepted);
}

void TLoginWindow::OnResetPasswordClick()
{
    if (FOnResetPassword) {
        FOnResetPassword();
    }
}

} // namespace Velmocommons
