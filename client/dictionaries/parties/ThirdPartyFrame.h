#pragma once

#include <QWidget>

#include <memory>

namespace Gxdataspace {
class TThirdParty;
} // namespace Gxdataspace

namespace Ui {
class TThirdPartyFrame;
}

// The editor of one third party (ThirdPartyFrame.ui): its role (with a description for "other" and a
// share in percent for the additional purchaser), whether the document uses and prints it, and the
// entity's name, addresses, countries, tax number and kind, EORI, contacts, customer number and GLN. It
// edits FThirdParty (not owned, set by the dialog) only through ControlsToObject; ValidateInput checks
// in the order of ThirdPartyRules and focuses the field at fault. Texts from section THIRDPARTYFRAME of
// the window that holds it. Its widgets are its own; tests find them by name. GUI thread only.
namespace Clientdictionaries {

class TThirdPartyFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TThirdPartyFrame(QWidget* parent = nullptr);
    ~TThirdPartyFrame() override;

    Gxdataspace::TThirdParty* FThirdParty = nullptr;

    void ObjectToControls();
    void ControlsToObject();
    // False after the message of the first check that stops, with the focus on its field.
    bool ValidateInput();
    // The role, the first field.
    void FocusRole();

private:
    // The description and the share only for the roles that have them.
    void UpdateControls();

    std::unique_ptr<Ui::TThirdPartyFrame> FUi;
};

} // namespace Clientdictionaries
