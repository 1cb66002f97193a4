/*
 * Fills a combo box with the handlers of the fiscal device registry, keeping each handler's
 * address as the item data, so the choice is read back as a pointer rather than by name or row.
 * Loading selects the registry's active handler; saving writes the choice to the registry and a
 * numeric code to the settings. The payment mode takes another way, bound to its setting in the
 * constructor.
 */
#include "client/settings/systempages/SettingsPageFiscalDevices.h"

#include "client/fiscal/core/FiscalHandler.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "shared/companysettings/fiscal/FiscalDevice.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>

namespace Clientsettings {

namespace {

// The stored code of a handler: 0 none, 1 the vendor's printer, 2 the emulator.
std::optional<std::uint32_t> HandlerCode(const Companysettings::TFiscalDeviceHandler* handler)
{
    if (handler == nullptr) {
        return 0U;
    }
    if (handler->Name() == "Novitus") {
        return 1U;
    }
    if (handler->Name() == "DavIrizod") {
        return 2U;
    }
    // A handler with any other name has no code, and SavePage then leaves the stored one as it
    // was.
    return std::nullopt;
}

// The cast must name the same type that LoadPage turned into void*. The first row holds null, so
// "no device" comes back as a null pointer.
Companysettings::TFiscalDeviceHandler* Chosen(const QComboBox* combo)
{
    return static_cast<Companysettings::TFiscalDeviceHandler*>(combo->currentData().value<void*>());
}

} // namespace

TSettingsPageFiscalDevices::TSettingsPageFiscalDevices(QWidget* parent)
    : TSettingsPage("SettingsPageFiscalDevices", parent)
{
    QGroupBox* device = Group("GBDevice");
    auto* form = new QFormLayout(device);
    ProtocolsFrame = new QComboBox(device);
    ProtocolsFrame->setObjectName(QStringLiteral("ProtocolsFrame"));
    Row(form, "LProtocol", ProtocolsFrame);
    BSettings = Button(device, "BSettings");
    form->addRow(QString(), BSettings);

    QGroupBox* receipts = Group("GBFiscalReceipts");
    auto* receiptsForm = new QFormLayout(receipts);
    QComboBox* paymentMode = Codes(receipts, "FiscalPaymentModeFrame", {0, 1, 2, 3, 4, 5, 6});
    Row(receiptsForm, "LFiscalPaymentMode", paymentMode);
    Body().addStretch(1);

    BindCodes(paymentMode, &S::FiscalPaymentMode);
    // activated fires on the user's choice, not when LoadPage sets the index.
    connect(ProtocolsFrame, &QComboBox::activated, this, [this] { UpdateControls(); });
    connect(BSettings, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { RunSetup(); }); });
}

void TSettingsPageFiscalDevices::LoadPage(S&)
{
    const Companysettings::TFiscalDevice& registry = Companysettings::FiscalDevice();
    ProtocolsFrame->clear();
    ProtocolsFrame->addItem(Velmocommons::ToQString(Velmocommons::GTL_LngStr("SETTINGSPAGEFISCALDEVICES", "NoDevice")),
                            QVariant::fromValue<void*>(nullptr));
    for (int i = 0; i < registry.HandlerCount(); ++i) {
        Companysettings::TFiscalDeviceHandler* handler = registry.Handlers(i);
        ProtocolsFrame->addItem(Velmocommons::ToQString(handler->Name()), QVariant::fromValue<void*>(handler));
    }
    // findData gives -1 for a handler that is not listed, and max turns that into 0, the "no
    // device" row.
    ProtocolsFrame->setCurrentIndex(
        std::max(0, ProtocolsFrame->findData(QVariant::fromValue<void*>(registry.ActiveHandler()))));
}

void TSettingsPageFiscalDevices::SavePage(S& settings)
{
    Companysettings::TFiscalDeviceHandler* handler = Chosen(ProtocolsFrame);
    Companysettings::FiscalDevice().SetActiveHandler(handler);
    if (const std::optional<std::uint32_t> code = HandlerCode(handler)) {
        settings.FiscalHandler = *code;
    }
}

void TSettingsPageFiscalDevices::UpdateControls()
{
    BSettings->setEnabled(Chosen(ProtocolsFrame) != nullptr);
}

void TSettingsPageFiscalDevices::RunSetup()
{
    // The cast gives null both for "no device" and for a handler that is not a TFiscalHandler;
    // nothing runs then.
    if (auto* handler = dynamic_cast<Clientfiscal::TFiscalHandler*>(Chosen(ProtocolsFrame))) {
        handler->ExecuteSetup();
    }
}

} // namespace Clientsettings
