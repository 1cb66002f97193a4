#pragma once

#include "client/settings/pages/SettingsPage.h"

class QCheckBox;
class QRadioButton;

// The cash slips page (KP/KW): printing slips with their document, and making them when a document
// of a chosen payment is first saved. Section [SETTINGSPAGEPAYMENTRECEIPTS]. GUI thread only.
namespace Clientsettings {

class TSettingsPagePaymentReceipts : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPagePaymentReceipts(QWidget* parent = nullptr);

    QCheckBox* CBPaymentReceiptAutoCreate;
    QRadioButton* RBPaymentReceiptAutoCreatePaidInCash;
    QRadioButton* RBPaymentReceiptAutoCreateAny;

protected:
    void UpdateControls() override;
};

} // namespace Clientsettings
