#pragma once

#include "client/framework/forms/BaseForm.h"
#include "shared/datamodel/parties/AuthorizedParty.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace Gxdataspace {
class TThirdPartiesList;
} // namespace Gxdataspace

// The seller's third parties and authorised party of one document (or of the default seller). The
// caller hands copies of its lists, LoadLists, shows it, and after OK ApplyLists and takes the copies
// back; OK stays open while the authorised party's check fails, on that party's tab. Built once and
// kept; GUI thread only.
namespace Clientdictionaries {

class TAuthorizedPartyFrame;
class TThirdPartiesFrame;

class TSellerDetailsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TSellerDetailsWnd(QWidget* parent = nullptr);

    QTabWidget* PageControl = nullptr;
    QWidget* TSThirdParties = nullptr;
    QWidget* TSAuthorizedParty = nullptr;
    QLabel* LThirdPartiesHdr = nullptr;
    TThirdPartiesFrame* ThirdPartiesFrame = nullptr;
    TAuthorizedPartyFrame* AuthorizedPartyFrame = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

    // Not owned; set before LoadLists.
    Gxdataspace::TThirdPartiesList* FThirdParties = nullptr;
    Gxdataspace::TAuthorizedPartiesList* FAuthorizedParties = nullptr;

    void LoadLists();
    void ApplyLists();
    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Clientdictionaries
