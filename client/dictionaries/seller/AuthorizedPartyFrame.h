#pragma once

#include "client/dictionaries/seller/AuthorizedPartyRules.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TAuthorizedPartyFrame;
}

// The editor of the one authorised party of a list (AuthorizedPartyFrame.ui), with a box that switches
// it on or off. The owner sets FAuthorizedParties (and OnShowRequest, which brings the frame into view
// before a failed check focuses its control), LoadItems, and on OK ValidateInput, then ApplyChanges.
// Each LoadItems keeps a copy of the list that CancelChanges puts back. Texts from section
// AUTHORIZEDPARTYFRAME (which includes SUBJECTFRAME); the countries come from the cache and its errors
// propagate. Its widgets are its own; tests find them by name. GUI thread only.
namespace Clientdictionaries {

class TAuthorizedPartyFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TAuthorizedPartyFrame(QWidget* parent = nullptr);
    ~TAuthorizedPartyFrame() override;

    // Not owned; set before LoadItems.
    Gxdataspace::TAuthorizedPartiesList* FAuthorizedParties = nullptr;
    std::function<void(TAuthorizedPartyFrame& sender)> OnShowRequest;

    void LoadItems();
    void ApplyChanges();
    void CancelChanges();
    bool ValidateInput();
    void OnShellLoaded();

private:
    // Everything but the box follows the box.
    void UpdateControls();
    TAuthorizedPartyInput Input() const;
    void Show(const TAuthorizedPartyInput& input);
    QWidget* ControlOf(TAuthorizedPartyIssue issue) const;
    void UseClicked(bool checked);

    std::unique_ptr<Gxdataspace::TAuthorizedPartiesList> FBackup;
    std::unique_ptr<Ui::TAuthorizedPartyFrame> FUi;
};

} // namespace Clientdictionaries
