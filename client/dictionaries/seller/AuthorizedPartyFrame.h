#pragma once

#include "client/dictionaries/seller/AuthorizedPartyRules.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The editor of the one authorised party of a list, with a box that switches it on or off. The
// owner sets FAuthorizedParties (and OnShowRequest, which brings the frame into view before a failed
// check focuses its control), LoadItems, and on OK ValidateInput, then ApplyChanges. Each LoadItems
// keeps a copy of the list that CancelChanges puts back. Texts from section AUTHORIZEDPARTYFRAME
// (which includes SUBJECTFRAME); the countries come from the cache and its errors propagate. GUI
// thread only.
namespace Clientdictionaries {

class TCountryFrame;
class TAuthorizedPartyRoleFrame;

class TAuthorizedPartyFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TAuthorizedPartyFrame(QWidget* parent = nullptr);
    ~TAuthorizedPartyFrame() override;

    QCheckBox* CBUse = nullptr;
    TAuthorizedPartyRoleFrame* RoleFrame = nullptr;
    QLineEdit* EName = nullptr;
    QPlainTextEdit* MAddress = nullptr;
    TCountryFrame* Country1Frame = nullptr;
    QLineEdit* ENIP = nullptr;
    QLineEdit* EEori = nullptr;
    QPlainTextEdit* MCorrespondenceAddress = nullptr;
    TCountryFrame* CorrespondenceCountryFrame = nullptr;
    QLineEdit* EEmail = nullptr;
    QLineEdit* EPhone = nullptr;
    QLineEdit* EGln = nullptr;
    QCheckBox* CBPrint = nullptr;

    // Not owned; set before LoadItems.
    Gxdataspace::TAuthorizedPartiesList* FAuthorizedParties = nullptr;
    std::function<void(TAuthorizedPartyFrame& sender)> OnShowRequest;

    void UpdateControls();
    void LoadItems();
    void ApplyChanges();
    void CancelChanges();
    bool ValidateInput();
    void OnShellLoaded();

private:
    TAuthorizedPartyInput Input() const;
    void Show(const TAuthorizedPartyInput& input);
    QWidget* ControlOf(TAuthorizedPartyIssue issue) const;
    void UseClicked(bool checked);

    std::unique_ptr<Gxdataspace::TAuthorizedPartiesList> FBackup;
    std::vector<std::pair<QLabel*, const char*>> FLabels;
};

} // namespace Clientdictionaries
