#pragma once

#include "client/settings/pages/SettingsPage.h"
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"

#include <string>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace Velmocommons {
class TDocLanguageFrame;
}
namespace Clientdocuments {
class TInvoiceModeFrame;
class TKsefAdditionalDescriptionsWnd;
}
namespace Clientsales {
class TCopyHeadersFrame;
class TKsefFooterWnd;
}

// The invoices page: the default kind, place, calculation method and print languages of a new
// invoice, the defaults of VAT RR invoices (who prints them, their rate and the promotion fund
// deducted, 100 for none) and the margin scheme; the KSeF descriptions (written back only when their
// window was confirmed) and the KSeF footer (stored trimmed). Section [SETTINGSPAGEINVOICES]. GUI
// thread only.
namespace Clientsettings {

class TSettingsPageInvoices : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageInvoices(QWidget* parent = nullptr);

    void OnShellLoaded() override;

    Clientsales::TCopyHeadersFrame* CopyHeadersFrame;
    Clientdocuments::TInvoiceModeFrame* InvoiceModeFrame;
    Velmocommons::TDocLanguageFrame* DocLanguage1Frame;
    QCheckBox* CBUseLanguage2;
    Velmocommons::TDocLanguageFrame* DocLanguage2Frame;
    QComboBox* CBTaxRateRR;
    QComboBox* VatRRFundFrame;
    QPushButton* BKsefAdditionalDescriptions;
    QPushButton* BKsefFooter;

protected:
    void LoadPage(S& settings) override;
    void SavePage(S& settings) override;
    void UpdateControls() override;

private:
    void EditKsefDescriptions();
    void EditKsefFooter();

    Gxdataspace::TKsefAdditionalDescriptionsList FKsefDescriptions;
    bool FKsefDescriptionsChanged = false;
    std::string FKsefFooter;
    Clientdocuments::TKsefAdditionalDescriptionsWnd* FKsefDescriptionsWnd = nullptr;
    Clientsales::TKsefFooterWnd* FKsefFooterWnd = nullptr;
};

} // namespace Clientsettings
