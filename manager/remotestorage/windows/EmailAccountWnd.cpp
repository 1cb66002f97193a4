#include "manager/remotestorage/windows/EmailAccountWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Named.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Remotefilestorage {

using Velmocommons::Naming::Named;

namespace {

std::string FieldText(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

QComboBox* TlsModeCombo(QWidget* parent, const char* name)
{
    auto* combo = Named(new QComboBox(parent), name);
    combo->addItems(QStringList(2, QString()));
    return combo;
}

QComboBox* TlsVersionCombo(QWidget* parent, const char* name)
{
    auto* combo = Named(new QComboBox(parent), name);
    combo->addItems(QStringList(3, QString()));
    return combo;
}

QLineEdit* PortEdit(QWidget* parent, const char* name)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    return edit;
}

int TlsModeOf(const QComboBox* combo)
{
    return combo->currentIndex() == 0 ? mtmExplicit : mtmImplicit;
}

int TlsVersionOf(const QComboBox* combo)
{
    return combo->currentIndex() == 0 ? 1 : (combo->currentIndex() == 1 ? 2 : 3);
}

QHBoxLayout* TlsRow(QCheckBox* useTls, QComboBox* mode, QComboBox* version)
{
    auto* row = new QHBoxLayout;
    row->addWidget(useTls);
    row->addWidget(mode, 1);
    row->addWidget(version);
    return row;
}

} // namespace

TEmailAccountWnd::TEmailAccountWnd(QWidget* parent) : TBaseForm("EmailFileStorageAccountWnd", parent)
{
    setObjectName(QStringLiteral("EmailFileStorageAccountWnd"));
    PageControl = Named(new QTabWidget(this), "PageControl");
    auto* general = Named(new QWidget(PageControl), "TSGeneral");
    auto* smtp = Named(new QWidget(PageControl), "TSSmtp");
    auto* pop3 = Named(new QWidget(PageControl), "TSPop3");
    PageControl->addTab(general, QString());
    PageControl->addTab(smtp, QString());
    PageControl->addTab(pop3, QString());

    ESenderAddress = Named(new QLineEdit(general), "ESenderAddress");
    ESenderName = Named(new QLineEdit(general), "ESenderName");
    auto* generalForm = new QFormLayout(general);
    generalForm->addRow(Named(new QLabel(general), "LSenderAddress"), ESenderAddress);
    generalForm->addRow(Named(new QLabel(general), "LSenderName"), ESenderName);

    ESmtpHost = Named(new QLineEdit(smtp), "ESmtpHost");
    ESmtpPort = PortEdit(smtp, "ESmtpPort");
    ESmtpUsername = Named(new QLineEdit(smtp), "ESmtpUsername");
    CBSmtpUseTLS = Named(new QCheckBox(smtp), "CBSmtpUseTLS");
    CBSmtpTLSMode = TlsModeCombo(smtp, "CBSmtpTLSMode");
    CBSmtpTLSVersion = TlsVersionCombo(smtp, "CBSmtpTLSVersion");
    auto* smtpForm = new QFormLayout(smtp);
    smtpForm->addRow(Named(new QLabel(smtp), "LSmtpHost"), ESmtpHost);
    smtpForm->addRow(Named(new QLabel(smtp), "LSmtpPort"), ESmtpPort);
    smtpForm->addRow(Named(new QLabel(smtp), "LSmtpUsername"), ESmtpUsername);
    smtpForm->addRow(TlsRow(CBSmtpUseTLS, CBSmtpTLSMode, CBSmtpTLSVersion));

    EPop3Host = Named(new QLineEdit(pop3), "EPop3Host");
    EPop3Port = PortEdit(pop3, "EPop3Port");
    EPop3Username = Named(new QLineEdit(pop3), "EPop3Username");
    CBCommonUser = Named(new QCheckBox(pop3), "CBCommonUser");
    CBPop3UseTLS = Named(new QCheckBox(pop3), "CBPop3UseTLS");
    CBPop3TLSMode = TlsModeCombo(pop3, "CBPop3TLSMode");
    CBPop3TLSVersion = TlsVersionCombo(pop3, "CBPop3TLSVersion");
    auto* pop3Form = new QFormLayout(pop3);
    pop3Form->addRow(Named(new QLabel(pop3), "LPop3Host"), EPop3Host);
    pop3Form->addRow(Named(new QLabel(pop3), "LPop3Port"), EPop3Port);
    pop3Form->addRow(Named(new QLabel(pop3), "LPop3Username"), EPop3Username);
    pop3Form->addRow(CBCommonUser);
    pop3Form->addRow(TlsRow(CBPop3UseTLS, CBPop3TLSMode, CBPop3TLSVersion));

    BOK = Named(new QPushButton(this), "BOK");
    BOK->setDefault(true);
    BCancel = Named(new QPushButton(this), "BCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    Velmocommons::GTL_UpdateMe(*this);
    setMinimumWidth(480);

    connect(CBSmtpUseTLS, &QCheckBox::clicked, this, [this] {
        if (!FLoading) {
            ESmtpPort->setText(QString::fromStdString(SmtpPortAfterTlsClick(TlsModeOf(CBSmtpTLSMode))));
            UpdateControlStates();
        }
    });
    connect(CBPop3UseTLS, &QCheckBox::clicked, this, [this] {
        if (!FLoading) {
            EPop3Port->setText(QString::fromStdString(
                Pop3PortAfterTlsClick(TlsModeOf(CBPop3TLSMode), FieldText(EPop3Port))));
            UpdateControlStates();
        }
    });
    connect(CBCommonUser, &QCheckBox::toggled, this, [this] {
        if (!FLoading) {
            UpdateControlStates();
        }
    });
    connect(BOK, &QPushButton::clicked, this, &TEmailAccountWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TEmailAccountWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    PageControl->setCurrentIndex(0);
    ESenderAddress->setFocus();
}

void TEmailAccountWnd::UpdateControlStates()
{
    CBSmtpTLSMode->setEnabled(CBSmtpUseTLS->isChecked());
    CBSmtpTLSVersion->setEnabled(CBSmtpUseTLS->isChecked());
    CBPop3TLSMode->setEnabled(CBPop3UseTLS->isChecked());
    CBPop3TLSVersion->setEnabled(CBPop3UseTLS->isChecked());
    EPop3Username->setEnabled(!CBCommonUser->isChecked());
}

TEmailAccountInput TEmailAccountWnd::Input() const
{
    TEmailAccountInput input;
    input.SenderAddress = FieldText(ESenderAddress);
    input.SenderName = FieldText(ESenderName);
    input.SmtpHost = FieldText(ESmtpHost);
    input.SmtpPort = FieldText(ESmtpPort);
    input.SmtpUsername = FieldText(ESmtpUsername);
    input.SmtpUseTLS = CBSmtpUseTLS->isChecked();
    input.SmtpTLSMode = TlsModeOf(CBSmtpTLSMode);
    input.SmtpTLSVersion = TlsVersionOf(CBSmtpTLSVersion);
    input.Pop3Host = FieldText(EPop3Host);
    input.Pop3Port = FieldText(EPop3Port);
    input.Pop3Username = FieldText(EPop3Username);
    input.CommonUser = CBCommonUser->isChecked();
    input.Pop3UseTLS = CBPop3UseTLS->isChecked();
    input.Pop3TLSMode = TlsModeOf(CBPop3TLSMode);
    input.Pop3TLSVersion = TlsVersionOf(CBPop3TLSVersion);
    return input;
}

void TEmailAccountWnd::LoadFromAccount(const TEmailAccount& account)
{
    FLoading = true;
    const TEmailAccountInput input = InputFromAccount(account);
    ESenderName->setText(QString::fromStdString(input.SenderName));
    ESenderAddress->setText(QString::fromStdString(input.SenderAddress));
    ESmtpHost->setText(QString::fromStdString(input.SmtpHost));
    ESmtpPort->setText(QString::fromStdString(input.SmtpPort));
    ESmtpUsername->setText(QString::fromStdString(input.SmtpUsername));
    CBSmtpUseTLS->setChecked(input.SmtpUseTLS);
    CBSmtpTLSMode->setCurrentIndex(input.SmtpTLSMode == mtmExplicit ? 0 : 1);
    CBSmtpTLSVersion->setCurrentIndex(input.SmtpTLSVersion - 1);
    EPop3Host->setText(QString::fromStdString(input.Pop3Host));
    EPop3Port->setText(QString::fromStdString(input.Pop3Port));
    EPop3Username->setText(QString::fromStdString(input.Pop3Username));
    CBCommonUser->setChecked(input.CommonUser);
    CBPop3UseTLS->setChecked(input.Pop3UseTLS);
    CBPop3TLSMode->setCurrentIndex(input.Pop3TLSMode == mtmExplicit ? 0 : 1);
    CBPop3TLSVersion->setCurrentIndex(input.Pop3TLSVersion - 1);
    UpdateControlStates();
    FLoading = false;
}

void TEmailAccountWnd::SaveToAccount(TEmailAccount& account) const
{
    SaveInputToAccount(Input(), account);
}

QLineEdit* TEmailAccountWnd::FieldOf(TEmailAccountFinding finding) const
{
    using enum TEmailAccountFinding;
    switch (finding) {
    case NoSenderAddress:
        return ESenderAddress;
    case NoSenderName:
        return ESenderName;
    case NoSmtpHost:
        return ESmtpHost;
    case NoSmtpPort:
    case SmtpPortOutOfRange:
        return ESmtpPort;
    case NoSmtpUsername:
        return ESmtpUsername;
    case NoPop3Host:
        return EPop3Host;
    case NoPop3Port:
    case Pop3PortOutOfRange:
        return EPop3Port;
    case NoPop3Username:
        return EPop3Username;
    }
    return ESenderAddress;
}

void TEmailAccountWnd::BOKClick()
{
    for (const TEmailAccountFinding finding : CheckEmailAccountInput(Input())) {
        const std::string text =
            Velmocommons::GTL_LngStr("EMAILFILESTORAGEACCOUNTWND", EmailAccountFindingKey(finding));
        if (IsQuestion(finding) && Velmocommons::ConfirmMsg(text)) {
            continue;
        }
        if (!IsQuestion(finding)) {
            Velmocommons::ErrorMsg(text);
        }
        PageControl->setCurrentIndex(static_cast<int>(PageOf(finding)));
        FieldOf(finding)->setFocus();
        return;
    }
    accept();
}

} // namespace Remotefilestorage
