#pragma once

#include <QWidget>

#include <memory>

class QTreeWidgetItem;

namespace Gxdataspace {
class TThirdPartiesList;
} // namespace Gxdataspace

namespace Ui {
class TThirdPartiesFrame;
} // namespace Ui

// The third parties of a customer or the seller, edited in place in the owner's list: a row per
// party not marked deleted (name, role, whether used and printed, the last two as check pictures),
// Add and Edit through the third party dialog, and Remove after a confirmation (a party added since
// the load leaves the list, a stored one is marked deleted). LoadItems keeps a copy of the list that
// CancelChanges puts back, so the owner's Cancel undoes every edit. An Add that fails or is
// cancelled leaves neither the new party nor its row behind. The owner sets FThirdParties (not
// owned). Texts from section THIRDPARTIESFRAME of the window that holds it. Its list and buttons
// (ThirdPartiesFrame.ui) are its own; tests find them by name (ListView, BAdd, BEdit, BRemove).
// GUI thread only.
namespace Clientdictionaries {

class TThirdPartyOptionsWnd;

class TThirdPartiesFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TThirdPartiesFrame(QWidget* parent = nullptr);
    ~TThirdPartiesFrame() override;

    Gxdataspace::TThirdPartiesList* FThirdParties = nullptr;

    virtual void FillItem(QTreeWidgetItem& row);
    virtual void FillItems();
    virtual void MakeBackup();
    virtual void FreeBackup();
    virtual void RestoreBackup();
    virtual void UpdateButtons();
    virtual void EditSelected();
    virtual void LoadItems();
    // The edits are already in the list.
    virtual void ApplyChanges() {}
    virtual void CancelChanges();

    void AddClicked();
    void RemoveClicked();
    // Made on first use, over the window that holds the frame.
    TThirdPartyOptionsWnd& OptionsWnd();

private:
    std::unique_ptr<Ui::TThirdPartiesFrame> FUi;
    std::unique_ptr<Gxdataspace::TThirdPartiesList> FBackup;
    TThirdPartyOptionsWnd* FOptionsWnd = nullptr;
};

} // namespace Clientdictionaries
