#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/lookups/vies/ViesRules.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The VIES request: the member state and VAT number to check and, for the approximate check, the
// requester's own. Verify offers to clean the numbers, refuses what is missing and closes with OK.
// Built once and kept; GUI thread only.
namespace Clientlookups {

class TViesClientCountryCodeFrame;

class TViesClientRequestWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TViesClientRequestWnd(QWidget* parent = nullptr);

    // The numbers trimmed; the requester's fields as they stand, also when not sent.
    TViesRequestInput GetInput() const;
    void SetCountryCode(std::string_view code);
    void SetVatNumber(std::string_view number);
    void UpdateRequesterControls();
    // The questions about the numbers, then the checks; accepts when the input can go.
    void Check();

    QLabel* LCountryCode = nullptr;
    TViesClientCountryCodeFrame* CountryCodeFrame = nullptr;
    QLabel* LVatNumber = nullptr;
    QLineEdit* EVatNumber = nullptr;
    QCheckBox* CBApproxMode = nullptr;
    QLabel* LRequesterCountryCode = nullptr;
    TViesClientCountryCodeFrame* RequesterCountryCodeFrame = nullptr;
    QLabel* LRequesterVatNumber = nullptr;
    QLineEdit* ERequesterVatNumber = nullptr;
    QPushButton* BCheck = nullptr;
    QPushButton* BCancel = nullptr;

    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Asks key; Yes puts the cleaned number into edit. False when the user cancelled.
    bool OfferCleaning(QLineEdit* edit, bool applies, const char* key, const std::string& cleaned);
};

} // namespace Clientlookups
