#include "manager/remotestorage/windows/FtpAccountWnd.h"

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
#include <QVBoxLayout>

namespace Remotefilestorage {

using Velmocommons::Naming::Named;

namespace {

std::string Text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

} // namespace

TFtpAccountWnd::TFtpAccountWnd(QWidget* parent) : TBaseForm("FtpFileStorageAccountWnd", parent)
{
    setObjectName(QStringLiteral("FtpFileStorageAccountWnd"));
    ESessionName = Named(new QLineEdit(this), "ESessionName");
    EHost = Named(new QLineEdit(this), "EHost");
    EPort = Named(new QLineEdit(this), "EPort");
    EPort->setAlignment(Qt::AlignCenter);
    EPort->setMaximumWidth(EPort->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    EUsername = Named(new QLineEdit(this), "EUsername");
    CBUseTLS = Named(new QCheckBox(this), "CBUseTLS");
    CBTLSMode = Named(new QComboBox(this), "CBTLSMode");
    CBTLSMode->addItems(QStringList(2, QString()));
    CBTLSVersion = Named(new QComboBox(this), "CBTLSVersion");
    CBTLSVersion->addItems(QStringList(3, QString()));
    CBPassive = Named(new QCheckBox(this), "CBPassive");
    CBNoop = Named(new QCheckBox(this), "CBNoop");
    ENoopInterval = Named(new QLineEdit(this), "ENoopInterval");
    ENoopInterval->setAlignment(Qt::AlignCenter);
    ENoopInterval->setMaximumWidth(EPort->maximumWidth());
    LNoopInterval = Named(new QLabel(this), "LNoopInterval");
    EDefaultDir = Named(new QLineEdit(this), "EDefaultDir");
    CBAutoUseDefaultDir = Named(new QCheckBox(this), "CBAutoUseDefaultDir");
    BOK = Named(new QPushButton(this), "BOK");
    BOK->setDefault(true);
    BCancel = Named(new QPushButton(this), "BCancel");

    auto* form = new QFormLayout;
    form->addRow(Named(new QLabel(this), "LSessionName"), ESessionName);
    form->addRow(Named(new QLabel(this), "LHost"), EHost);
    form->addRow(Named(new QLabel(this), "LPort"), EPort);
    form->addRow(Named(new QLabel(this), "LUsername"), EUsername);
    auto* tls = new QHBoxLayout;
    tls->addWidget(CBTLSMode, 1);
    tls->addWidget(CBTLSVersion);
    form->addRow(CBUseTLS, tls);
    form->addRow(QString(), CBPassive);
    auto* noop = new QHBoxLayout;
    noop->addWidget(ENoopInterval);
    noop->addWidget(LNoopInterval);
    noop->addStretch();
    form->addRow(CBNoop, noop);
    form->addRow(Named(new QLabel(this), "LDefaultdir"), EDefaultDir);
    form->addRow(QString(), CBAutoUseDefaultDir);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
    Velmocommons::GTL_UpdateMe(*this);
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);

    connect(CBUseTLS, &QCheckBox::clicked, this, [this] {
        TlsChoiceChanged();
        UpdateControlStates();
    });
    connect(CBTLSMode, &QComboBox::activated, this, &TFtpAccountWnd::TlsChoiceChanged);
    connect(CBTLSVersion, &QComboBox::activated, this, &TFtpAccountWnd::TlsChoiceChanged);
    connect(CBNoop, &QCheckBox::clicked, this, &TFtpAccountWnd::UpdateControlStates);
    connect(BOK, &QPushButton::clicked, this, &TFtpAccountWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    QWidget* const order[] = {ESessionName, EHost,         EPort,        EUsername,
                              CBUseTLS,     CBTLSMode,     CBTLSVersion, CBPassive,
                              CBNoop,       ENoopInterval, EDefaultDir,  CBAutoUseDefaultDir,
                              BOK,          BCancel};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    UpdateControlStates();
}

void TFtpAccountWnd::UpdateControlStates()
{
    CBTLSMode->setEnabled(CBUseTLS->isChecked());
    CBTLSVersion->setEnabled(CBUseTLS->isChecked());
    ENoopInterval->setEnabled(CBNoop->isChecked());
    LNoopInterval->setEnabled(CBNoop->isChecked());
}

void TFtpAccountWnd::TlsChoiceChanged()
{
    if (!FLoading) {
        EPort->setText(QString::fromStdString(PortAfterTlsChoice(Input().TLSMode, Text(EPort))));
    }
}

TFtpAccountInput TFtpAccountWnd::Input() const
{
    TFtpAccountInput input;
    input.SessionName = Text(ESessionName);
    input.Host = Text(EHost);
    input.Port = Text(EPort);
    input.Username = Text(EUsername);
    input.UseTLS = CBUseTLS->isChecked();
    input.TLSMode = CBTLSMode->currentIndex() == 0 ? ftmExplicit : ftmImplicit;
    input.TLSVersion = CBTLSVersion->currentIndex() == 0 ? 1 : (CBTLSVersion->currentIndex() == 1 ? 2 : 3);
    input.Passive = CBPassive->isChecked();
    input.Noop = CBNoop->isChecked();
    input.NoopInterval = Text(ENoopInterval);
    input.DefaultDir = Text(EDefaultDir);
    input.AutoUseDefaultDir = CBAutoUseDefaultDir->isChecked();
    return input;
}

void TFtpAccountWnd::LoadFromAccount(const TFtpAccount& account)
{
    FLoading = true;
    const TFtpAccountInput input = InputFromAccount(account);
    ESessionName->setText(QString::fromStdString(input.SessionName));
    EHost->setText(QString::fromStdString(input.Host));
    EPort->setText(QString::fromStdString(input.Port));
    EUsername->setText(QString::fromStdString(input.Username));
    CBUseTLS->setChecked(input.UseTLS);
    CBTLSMode->setCurrentIndex(input.TLSMode == ftmImplicit ? 1 : 0);
    CBTLSVersion->setCurrentIndex(input.TLSVersion - 1);
    CBPassive->setChecked(input.Passive);
    CBNoop->setChecked(input.Noop);
    ENoopInterval->setText(QString::fromStdString(input.NoopInterval));
    CBAutoUseDefaultDir->setChecked(input.AutoUseDefaultDir);
    EDefaultDir->setText(QString::fromStdString(input.DefaultDir));
    UpdateControlStates();
    FLoading = false;
}

void TFtpAccountWnd::SaveToAccount(TFtpAccount& account) const
{
    SaveInputToAccount(Input(), account);
}

void TFtpAccountWnd::BOKClick()
{
    const TFtpAccountCheck check = CheckFtpAccountInput(Input());
    QLineEdit* faulty = check == TFtpAccountCheck::NoSessionName ? ESessionName
                        : check == TFtpAccountCheck::NoHost      ? EHost
                                                                 : EPort;
    const std::string text = Velmocommons::GTL_LngStr("FTPFILESTORAGEACCOUNTWND", FtpAccountCheckKey(check));
    if (check == TFtpAccountCheck::PortOutOfRange) {
        if (!Velmocommons::ConfirmMsg(text)) {
            EPort->setFocus();
            return;
        }
    } else if (check != TFtpAccountCheck::Ok) {
        Velmocommons::ErrorMsg(text);
        faulty->setFocus();
        return;
    }
    accept();
}

} // namespace Remotefilestorage
