#pragma once

#include "client/dictionaries/seller/SellerData.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace Gxdataspace {
class TBankAccountsList;
class TCustomer;
} // namespace Gxdataspace

namespace Ui {
class TSellerFrame;
}

// The seller's data controls (SellerFrame.ui), hosted by the seller window (a document's issuer) and
// the seller page of the settings (the default seller). The host fills the four closures and sets the
// two buttons' switches; the details and custom-fields buttons are enabled only while their switch is
// on, and stay hidden while the host gives no closure. Labels come from the host's section, which
// includes SUBJECTFRAME: the host calls OnShellLoaded with it. Filling the controls reads the cached
// party countries (their server errors propagate). Its widgets are its own; tests find them by name.
// GUI thread only.
namespace Clientdictionaries {

class TSellerFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TSellerFrame(QWidget* parent = nullptr);
    ~TSellerFrame() override;

    std::function<void(TSellerFrame& sender)> OnCustomFields;
    std::function<void(TSellerFrame& sender)> OnDetails;
    std::function<void(TSellerFrame& sender)> OnBankAccountsEdit;
    std::function<void(TSellerFrame& sender)> OnBankAccountsClear;

    // Whether the host's document or settings offer the details and the custom fields.
    void SetButtonSwitches(bool details, bool customFields);

    // The values as typed (not yet trimmed) and back.
    TSellerData GetData() const;
    void SetData(const TSellerData& data);
    // The summary of the accounts the host keeps; preferDefault shows the default one first.
    void ShowBankAccounts(const Gxdataspace::TBankAccountsList& accounts, bool preferDefault);

    // A document's issuer, its bank accounts in the summary.
    void CustomerToControls(const Gxdataspace::TCustomer& customer);
    void ControlsToCustomer(Gxdataspace::TCustomer& customer) const;
    // The default seller of the settings, its account templates in the summary.
    void SettingsToControls(const Companysettings::TMySettings& settings);
    void ControlsToSettings(Companysettings::TMySettings& settings) const;

    // Label texts from the host's section (which includes SUBJECTFRAME).
    void OnShellLoaded(const char* section);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void UpdateButtons();
    // The countries again and the statuses in the current language, before values are shown.
    void PrepareChoices();

    bool FDetailsEnabled = false;
    bool FCustomFieldsEnabled = false;
    std::unique_ptr<Ui::TSellerFrame> FUi;
};

} // namespace Clientdictionaries
