/*
 * Edits the mail account, the message defaults and the message templates. Plain texts and check
 * boxes are tied to settings members by Bind calls, while LoadPage and SavePage handle the values
 * that need a conversion, such as port, security, priority and font size. Templates pass through
 * two copies: the window edits its own, an accepted edit goes to FTemplates, and SavePage brings
 * that to the settings. ValidatePage judges the account by what the controls show.
 */
#include "client/settings/systempages/SettingsPageEmail.h"

#include "client/framework/email/MessageTemplatesWnd.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/settings/rules/EmailRules.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientsettings {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

namespace {

// The face box offers just these names, since it is not made editable, unlike the port and size
// boxes.
const QStringList FontFaces{QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Tahoma"),
                            QStringLiteral("Times New Roman"), QStringLiteral("Verdana")};

} // namespace

TSettingsPageEmail::TSettingsPageEmail(QWidget* parent) : TSettingsPage("SettingsPageEmail", parent)
{
    QGroupBox* smtp = Group("GBSMTP");
    auto* form = new QFormLayout(smtp);
    CBConfigureSMTP = Check(smtp, "CBConfigureSMTP");
    form->addRow(CBConfigureSMTP);
    // Adds a form row and records both its label and its field in FAccount, so that UpdateControls
    // can switch them together. The eight calls below give 16 widgets, and the password warning
    // makes 17. An account field added without this helper would stay enabled when the account is
    // off.
    const auto account = [&](const char* labelName, QWidget* field) {
        FAccount.push_back(Row(form, labelName, field));
        FAccount.push_back(field);
    };
    ELogin = Edit(smtp, "ELogin");
    account("LLogin", ELogin);
    EPassword = Edit(smtp, "EPassword");
    EPassword->setEchoMode(QLineEdit::Password);
    account("LPassword", EPassword);
    EFrom = Edit(smtp, "EFrom");
    account("LFrom", EFrom);
    EReplyTo = Edit(smtp, "EReplyTo");
    account("LReplyTo", EReplyTo);
    EDescriptiveName = Edit(smtp, "EDescriptiveName");
    account("LDescriptiveName", EDescriptiveName);
    EHost = Edit(smtp, "EHost");
    account("LHost", EHost);
    CBPort = new QComboBox(smtp);
    CBPort->setObjectName(QStringLiteral("CBPort"));
    CBPort->setEditable(true);
    CBPort->addItems({QStringLiteral("25"), QStringLiteral("465"), QStringLiteral("587")});
    account("LPort", CBPort);
    CBSecurityOption = Codes(smtp, "CBSecurityOption", {0, 1, 2, 3, 4});
    account("LSSLMode", CBSecurityOption);
    QLabel* warning = Label(smtp, "LPasswordWarning");
    form->addRow(warning);
    FAccount.push_back(warning);

    QGroupBox* message = Group("GBMessage");
    auto* messageForm = new QFormLayout(message);
    CBPriority = Codes(message, "CBPriority", {1, 2, 3});
    Row(messageForm, "LPriority", CBPriority);
    CBDefaultFontFace = new QComboBox(message);
    CBDefaultFontFace->setObjectName(QStringLiteral("CBDefaultFontFace"));
    CBDefaultFontFace->addItems(FontFaces);
    Row(messageForm, "LDefaultFontFace", CBDefaultFontFace);
    CBDefaultFontSize = new QComboBox(message);
    CBDefaultFontSize->setObjectName(QStringLiteral("CBDefaultFontSize"));
    CBDefaultFontSize->setEditable(true);
    for (const int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) {
        CBDefaultFontSize->addItem(QString::number(size));
    }
    Row(messageForm, "LDefaultFontSize", CBDefaultFontSize);
    QCheckBox* receipt = Check(message, "CBReturnReceipt");
    messageForm->addRow(receipt);
    BTemplates = Button(message, "BTemplates");
    messageForm->addRow(BTemplates);
    Body().addStretch(1);

    BindCheck(CBConfigureSMTP, &S::ConfigureSMTP);
    BindText(ELogin, &S::EmailLogin);
    // Blanks may belong to a password.
    BindText(EPassword, &S::EmailPassword, false);
    BindText(EFrom, &S::EmailFrom);
    BindText(EReplyTo, &S::EmailReplyTo);
    BindText(EDescriptiveName, &S::EmailDescriptiveName);
    BindText(EHost, &S::EmailHost);
    BindCheck(receipt, &S::EmailReturnReceipt);
    // The clicked signal comes from the user's clicks and not from setChecked, so a state set by
    // code needs its own call of UpdateControls.
    connect(CBConfigureSMTP, &QCheckBox::clicked, this, [this] { UpdateControls(); });
    connect(BTemplates, &QPushButton::clicked, this, &TSettingsPageEmail::EditTemplates);
    // The activated signal is sent only for a choice made by the user. LoadPage can therefore
    // select the stored security item without replacing a stored port that differs from the usual
    // one for that item.
    connect(CBSecurityOption, &QComboBox::activated, this,
            [this](int item) { CBPort->setCurrentText(QString::number(SmtpPortOfSecurityItem(item))); });
}

// Defined here, where TMessageTemplatesWnd is a complete type: the header only declares that
// class, and the unique_ptr member needs the full type to delete the window.
TSettingsPageEmail::~TSettingsPageEmail() = default;

void TSettingsPageEmail::LoadPage(S& settings)
{
    // The page works on its own copy, so template edits stay out of the settings until SavePage.
    FTemplates.Copy(settings.EmailTemplates());
    CBPort->setCurrentText(QString::number(settings.EmailPort));
    // A stored combination without a matching item leaves the box as it stands; the same holds for
    // the priority below.
    if (const std::optional<int> item = SecurityItemOf(settings.EmailUseSSL, settings.EmailSecurityOption)) {
        CBSecurityOption->setCurrentIndex(*item);
    }
    if (const std::optional<int> item = PriorityItemOf(settings.EmailPriority)) {
        CBPriority->setCurrentIndex(*item);
    }
    CBDefaultFontFace->setCurrentIndex(CBDefaultFontFace->findText(ToQString(settings.EmailDefaultFontFace)));
    CBDefaultFontSize->setCurrentText(QString::number(settings.EmailDefaultFontSize));
}

void TSettingsPageEmail::SavePage(S& settings)
{
    settings.EmailTemplates().Copy(FTemplates);
    settings.EmailPort = SmtpPortOfText(ToStdString(CBPort->currentText()));
    // The stored security option is an input here, so this call must come before the assignment
    // that overwrites it.
    const TSmtpSecurity security = SecurityOfItem(CBSecurityOption->currentIndex(), settings.EmailSecurityOption);
    settings.EmailUseSSL = security.UseSsl;
    settings.EmailSecurityOption = security.SecurityOption;
    // With nothing selected the index is -1, and the stored priority is kept.
    if (CBPriority->currentIndex() >= 0) {
        settings.EmailPriority = PriorityOfItem(CBPriority->currentIndex());
    }
    settings.EmailDefaultFontFace = ToStdString(CBDefaultFontFace->currentText());
    settings.EmailDefaultFontSize = FontSizeOfText(ToStdString(CBDefaultFontSize->currentText()),
                                                   settings.EmailDefaultFontSize);
}

void TSettingsPageEmail::EditTemplates()
{
    if (!FTemplatesWnd) {
        FTemplatesWnd = std::make_unique<Velmocommons::TMessageTemplatesWnd>();
    }
    // Font face and size come from the controls and not from the settings, so a choice not yet
    // saved already applies. They are set before each opening because the window is reused.
    FTemplatesWnd->SetFontFamily(ToStdString(CBDefaultFontFace->currentText()));
    FTemplatesWnd->SetFontSize(FontSizeOfText(ToStdString(CBDefaultFontSize->currentText()), 10));
    FTemplatesWnd->LoadTemplates(FTemplates);
    // Only an accepted window writes back to FTemplates; otherwise its changes are dropped, and
    // the next opening loads FTemplates afresh.
    if (FTemplatesWnd->Execute(window())) {
        FTemplatesWnd->SaveTemplates(FTemplates);
    }
}

void TSettingsPageEmail::UpdateControls()
{
    // CBConfigureSMTP is not in the list itself, so it stays usable to switch the account on
    // again.
    for (QWidget* widget : FAccount) {
        widget->setEnabled(CBConfigureSMTP->isChecked());
    }
}

bool TSettingsPageEmail::ValidatePage()
{
    // The values are read from the controls, so the check needs no SavePage before it. An
    // incomplete account shows the error message and returns false.
    if (SmtpAccountComplete(CBConfigureSMTP->isChecked(), ToStdString(ELogin->text()), ToStdString(EHost->text()),
                            ToStdString(EFrom->text()))) {
        return true;
    }
    Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr("SETTINGSPAGEEMAIL", "ErrorIncompleteSMTP"));
    return false;
}

} // namespace Clientsettings
