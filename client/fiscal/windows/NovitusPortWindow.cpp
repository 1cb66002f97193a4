#include "client/fiscal/windows/NovitusPortWindow.h"

#include "client/fiscal/ports/PortConfigString.h"
#include "client/fiscal/windows/WindowText.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "ui_NovitusPortWindow.h" // made by uic from NovitusPortWindow.ui

namespace Clientfiscal {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

constexpr std::string_view PortSection = "NOVITUSFISCALDEVICECOMMPORTWND";

} // namespace

TNovitusPortWindow::TNovitusPortWindow(QWidget* parent)
    : TBaseForm("NovitusFiscalDeviceCommPortWnd", parent)
    , FUi(std::make_unique<Ui::TNovitusPortWindow>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (const std::string_view speed : SpeedValues)
        FUi->CBSpeed->addItem(ToQString(speed));
    for (const std::string_view bits : DataBitsValues)
        FUi->CBDataBits->addItem(ToQString(bits));
    for (const std::string_view bits : StopBitsValues)
        FUi->CBStopBits->addItem(ToQString(bits));
    connect(FUi->CBConnection, &QComboBox::currentIndexChanged, FUi->Pages, &QStackedWidget::setCurrentIndex);
    connect(FUi->BOK, &QPushButton::clicked, this, &TNovitusPortWindow::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TNovitusPortWindow::~TNovitusPortWindow() = default;

std::optional<std::string> TNovitusPortWindow::Execute(const std::string& portString,
                                                       const std::vector<std::string>& ports)
{
    FUi->CBPortName->clear();
    for (const std::string& port : ports)
        FUi->CBPortName->addItem(ToQString(port));
    Load(PortConfigFromString(portString));
    if (exec() != Accepted)
        return std::nullopt;
    return PortConfigString(Values());
}

void TNovitusPortWindow::accept()
{
    const std::string field = PortConfigBreakingField(Values());
    if (field.empty()) {
        TBaseForm::accept();
        return;
    }
    Velmocommons::ErrorMsg(FiscalWindowText(PortSection, "ErrorSeparatorInName",
                                            "Pole „%s” nie może zawierać znaków „;” ani „=”.",
                                            ToStdString(findChild<QLabel*>(ToQString(field))->text().remove('&'))));
}

void TNovitusPortWindow::Load(const TPortConfig& config)
{
    const TSerialPortValues& serial = config.Serial;
    FUi->CBPortName->setCurrentIndex(FUi->CBPortName->findText(ToQString(serial.PortName)));
    FUi->CBPortName->setEditText(ToQString(serial.PortName));
    FUi->CBDataBits->setCurrentIndex(serial.DataBits);
    FUi->CBSpeed->setCurrentIndex(FUi->CBSpeed->findText(ToQString(serial.Speed)));
    FUi->CBSpeed->setEditText(ToQString(serial.Speed));
    FUi->CBParity->setCurrentIndex(serial.Parity);
    FUi->CBStopBits->setCurrentIndex(serial.StopBits);
    FUi->CBFlowControl->setCurrentIndex(serial.FlowControl);
    FUi->EReadTimeOut->setText(ToQString(serial.ReadTimeout));
    FUi->EWriteTimeOut->setText(ToQString(serial.WriteTimeout));
    FUi->CBUseReadBuffer->setChecked(serial.UseReadBuffer);
    FUi->ETCPIPHost->setText(ToQString(config.TcpIp.Host));
    FUi->ETCPIPPort->setText(ToQString(config.TcpIp.Port));
    FUi->ETCPIPConnectionTimeout->setText(ToQString(config.TcpIp.ConnectionTimeout));
    FUi->ETCPIPTimeout->setText(ToQString(config.TcpIp.Timeout));
    FUi->EOICCommHubChannelID->setText(ToQString(config.Hub.ChannelId));
    FUi->EOICCommHubChannelName->setText(ToQString(config.Hub.ChannelName));
    FUi->EOICCommHubLinkName->setText(ToQString(config.Hub.LinkName));
    FUi->EOICCommHubTimeOut->setText(ToQString(config.Hub.Timeout));
    FUi->CBIOCCommHubConnectAsMaster->setChecked(config.Hub.ConnectAsMaster);
    FUi->CBConnection->setCurrentIndex(static_cast<int>(config.Connection));
    FUi->Pages->setCurrentIndex(static_cast<int>(config.Connection));
}

TPortConfig TNovitusPortWindow::Values() const
{
    TPortConfig config;
    config.Connection = static_cast<TPortConnection>(FUi->CBConnection->currentIndex());
    config.Serial = {ToStdString(FUi->CBPortName->currentText()),
                     FUi->CBDataBits->currentIndex(),
                     ToStdString(FUi->CBSpeed->currentText()),
                     FUi->CBParity->currentIndex(),
                     FUi->CBStopBits->currentIndex(),
                     FUi->CBFlowControl->currentIndex(),
                     ToStdString(FUi->EReadTimeOut->text()),
                     ToStdString(FUi->EWriteTimeOut->text()),
                     FUi->CBUseReadBuffer->isChecked()};
    config.TcpIp = {ToStdString(FUi->ETCPIPHost->text()), ToStdString(FUi->ETCPIPPort->text()),
                    ToStdString(FUi->ETCPIPConnectionTimeout->text()), ToStdString(FUi->ETCPIPTimeout->text())};
    config.Hub = {ToStdString(FUi->EOICCommHubChannelID->text()), ToStdString(FUi->EOICCommHubChannelName->text()),
                  ToStdString(FUi->EOICCommHubLinkName->text()), ToStdString(FUi->EOICCommHubTimeOut->text()),
                  FUi->CBIOCCommHubConnectAsMaster->isChecked()};
    return config;
}

} // namespace Clientfiscal
