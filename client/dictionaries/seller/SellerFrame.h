#pragma once

#include "client/dictionaries/seller/SellerData.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// The seller's data controls, hosted by the seller window (a document's issuer) and the seller page
// of the settings (the default seller). The host fills the four closures and the two switches; the
// details and custom-fields buttons fire their closure only while their switch is on, and stay
// hidden while the host gives no closure. Labels come from the host's section, which includes
// SUBJECTFRAME: the host calls OnShellLoaded with it. Filling the controls reads the cached party
// countries (their server errors propagate). GUI thread only.
namespace Clientdictionaries {

class TCountryFrame;
class TBankAccountSelectFrame;
class TTaxpayerStatusFrame;

class TSellerFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TSellerFrame(QWidget* parent = nullptr);

    QLineEdit* EName = nullptr;
    QPlainTextEdit* MAddress = nullptr;
    TCountryFrame* Country1Frame = nullptr;
    QPlainTextEdit* MCorrespondenceAddress = nullptr;
    TCountryFrame* CorrespondenceCountryFrame = nullptr;
    QLineEdit* ENIP = nullptr;
    QLineEdit* EEori = nullptr;
    QLineEdit* EKrs = nullptr;
    QLineEdit* ERegon = nullptr;
    QLineEdit* EBdo = nullptr;
    QLineEdit* EPhone = nullptr;
    QLineEdit* EFax = nullptr;
    QLineEdit* EEmail = nullptr;
    QLineEdit* EWebsite = nullptr;
    TTaxpayerStatusFrame* TaxpayerStatusFrame = nullptr;
    QLineEdit* EGln = nullptr;
    TBankAccountSelectFrame* BankAccountSelectFrame = nullptr;
    QPushButton* BActualIssuers = nullptr;
    QPushButton* BCustomFields = nullptr;

    bool FDetailsEnabled = false;
    bool FCustomFieldsEnabled = false;
    std::function<void(TSellerFrame& sender)> OnCustomFields;
    std::function<void(TSellerFrame& sender)> OnDetails;
    std::function<void(TSellerFrame& sender)> OnBankAccountsEdit;
    std::function<void(TSellerFrame& sender)> OnBankAccountsClear;

    void UpdateButtons();
    void SetNip(const std::string& nip);

    // The values as typed (not yet trimmed) and back.
    TSellerData GetData() const;
    void SetData(const TSellerData& data);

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
    // The countries again and the statuses in the current language, before values are shown.
    void PrepareChoices();

    std::vector<std::pair<QLabel*, const char*>> FLabels;
};

} // namespace Clientdictionaries
