#pragma once

#include <QWidget>

#include <memory>

class QTreeWidgetItem;

namespace Ui {
class TCIPurchaserThirdPartiesFrame;
} // namespace Ui

namespace Gxdataspace {
class TCustomer;
class TThirdPartiesList;
} // namespace Gxdataspace

// The original additional purchasers of a corrected invoice's purchaser: a row per not deleted
// third party of that role (name, role, and whether it is corrected as a check picture), edited one
// at a time in the options window straight into the list. Load keeps a copy that CancelChanges puts
// back, so the owner's Cancel undoes every edit; CommitChanges drops it. The owner sets ThirdParties
// and Recipient (the correction's recipient, whose additional purchasers pair with these), neither
// owned. Its list and Edit button are laid out by CIPurchaserThirdPartiesFrame.ui and stay its own;
// tests find them by name. Texts from section CIPURCHASERTHIRDPARTIESFRAME of the window that holds
// it. GUI thread only.
namespace Clientsales {

class TCIPurchaserThirdPartyOptionsWnd;

class TCIPurchaserThirdPartiesFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCIPurchaserThirdPartiesFrame(QWidget* parent = nullptr);
    ~TCIPurchaserThirdPartiesFrame() override;

    Gxdataspace::TThirdPartiesList* ThirdParties = nullptr;
    Gxdataspace::TCustomer* Recipient = nullptr;

    void Load();
    // The edits are already in the list.
    void Apply() {}
    void CancelChanges();
    void CommitChanges();
    void EditSelected();

protected:
    // Edit follows the frame's enabled state and the selection.
    void changeEvent(QEvent* event) override;

private:
    void FillItem(QTreeWidgetItem& row);
    void FillList();
    void MakeBackup();
    void UpdateButtons();
    TCIPurchaserThirdPartyOptionsWnd& OptionsWnd();

    std::unique_ptr<Ui::TCIPurchaserThirdPartiesFrame> FUi;
    std::unique_ptr<Gxdataspace::TThirdPartiesList> FBackup;
    TCIPurchaserThirdPartyOptionsWnd* FOptionsWnd = nullptr;
};

} // namespace Clientsales
