#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/lookups/regon/RegonRules.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The entity REGON found, for the user to confirm: name, address and NIP may be corrected, REGON
// and KRS are shown as found. Select closes with OK. Built once and kept; GUI thread only.
namespace Clientlookups {

class TRegonClientCompanyInfoWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TRegonClientCompanyInfoWnd(QWidget* parent = nullptr);

    void InfoToControls(const TCompanyInfo& info);
    // The corrected name, address (CR LF lines) and NIP, trimmed; REGON and KRS stay.
    void ControlsToInfo(TCompanyInfo& info) const;

    QLabel* LNotice = nullptr;
    QLabel* LName = nullptr;
    QLineEdit* EName = nullptr;
    QLabel* LAddress = nullptr;
    QPlainTextEdit* MAddress = nullptr;
    QLabel* LNip = nullptr;
    QLineEdit* ENip = nullptr;
    QLabel* LRegon = nullptr;
    QLineEdit* ERegon = nullptr;
    QLabel* LKrs = nullptr;
    QLineEdit* EKrs = nullptr;
    QPushButton* BSelect = nullptr;
    QPushButton* BCancel = nullptr;

    void OnShellLoaded() override;
};

} // namespace Clientlookups
