#pragma once

#include "client/dictionaries/parties/PartyChoices.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace Gxdataspace {
class TThirdParty;
} // namespace Gxdataspace

// The editor of one third party: its role (with a description for "other" and a share in percent
// for the additional purchaser), whether the document uses and prints it, and the entity's name,
// addresses, countries, tax number and kind, EORI, contacts, customer number and GLN. It edits
// FThirdParty (not owned, set by the dialog) only through ControlsToObject; ValidateInput checks in
// the order of ThirdPartyRules and focuses the field at fault. Texts from section THIRDPARTYFRAME of
// the window that holds it. GUI thread only.
namespace Clientdictionaries {

class TCountryFrame;

class TThirdPartyFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TThirdPartyFrame(QWidget* parent = nullptr);

    TThirdPartyRoleFrame* RoleFrame = nullptr;
    QLineEdit* ERoleDescription = nullptr;
    QCheckBox* CBUse = nullptr;
    QCheckBox* CBPrint = nullptr;
    QLabel* LShare = nullptr;
    QLineEdit* EShare = nullptr;
    QLineEdit* EName = nullptr;
    QPlainTextEdit* MAddress = nullptr;
    TCountryFrame* Country1Frame = nullptr;
    QLineEdit* ENIP = nullptr;
    TNipType3Frame* NipType3Frame = nullptr;
    QLineEdit* EEori = nullptr;
    QPlainTextEdit* MCorrespondenceAddress = nullptr;
    TCountryFrame* CorrespondenceCountryFrame = nullptr;
    QLineEdit* EEmail = nullptr;
    QLineEdit* EPhone = nullptr;
    QLineEdit* ECustomerNo = nullptr;
    QLineEdit* EGln = nullptr;

    Gxdataspace::TThirdParty* FThirdParty = nullptr;

    void UpdateControls();
    void ObjectToControls();
    void ControlsToObject();
    // False after the message of the first check that stops, with the focus on its field.
    bool ValidateInput();
};

} // namespace Clientdictionaries
