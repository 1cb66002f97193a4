#pragma once

#include "client/settings/pages/SettingsPage.h"

class QCheckBox;

// The payments page: whether payments of documents are kept, and the payment modes whose documents
// are marked fully paid when first saved. The auto-paid boxes keep their values while disabled.
// Section [SETTINGSPAGEPAYMENTS]. GUI thread only.
namespace Clientsettings {

class TSettingsPagePayments : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPagePayments(QWidget* parent = nullptr);

    QCheckBox* CBStorePaymentInformation;

protected:
    void UpdateControls() override;

private:
    // Enabled with CBStorePaymentInformation.
    std::vector<QWidget*> FDependent;
};

} // namespace Clientsettings
