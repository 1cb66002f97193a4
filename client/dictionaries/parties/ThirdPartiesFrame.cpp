/*
 * Shows the owner's third parties as rows of a tree and edits them through one shared dialog. The
 * owner sets FThirdParties and calls LoadItems, which takes the backup, builds the rows and sets
 * the buttons. Each row stores a bare pointer to its party, so a party and its row have to
 * disappear together. Add and Edit load the dialog from the party, run it, and copy the input back
 * only when it is accepted. Changes reach the list at once; CancelChanges undoes them by assigning
 * the backup to it.
 */
#include "client/dictionaries/parties/ThirdPartiesFrame.h"

#include "client/commons/countries/DefaultCountry.h"
#include "client/dictionaries/parties/ThirdPartyOptionsWnd.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/CheckStateDelegate.h"
#include "shared/datamodel/helpers/DictionaryLookups.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_ThirdPartiesFrame.h" // made by uic from ThirdPartiesFrame.ui

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace Clientdictionaries {

namespace {

constexpr int UseColumn = 2;
constexpr int PrintColumn = 3;
constexpr int ObjectRole = Qt::UserRole;
constexpr int CheckedRole = Velmocommons::TCheckStateDelegate::CheckStateRole;

// Returns null for a row without a stored pointer, since an empty QVariant yields a null void*.
// The pointer goes in as void*, so it must be cast back to exactly the type FillItems and
// AddClicked stored.
Gxdataspace::TThirdParty* PartyOfRow(const QTreeWidgetItem& row)
{
    return static_cast<Gxdataspace::TThirdParty*>(row.data(0, ObjectRole).value<void*>());
}

// The spoken counterpart of a check picture, which has no text of its own for accessibility tools.
QString YesNo(bool value)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr("NUMBERS", value ? "Yes" : "No")).toUpper();
}

// Ends the dialog's popup over the owner however the edit ends.
class TPopupScope
{
public:
    // Holds the dialog by reference, so the dialog must outlive the scope. Copying is deleted
    // because a copy would end the same popup twice.
    TPopupScope(TThirdPartyOptionsWnd& dialog, QWidget& frame) : FDialog(dialog)
    {
        FDialog.InitializeDynamicPopup(Velmocommons::TBaseForm::FindParentBaseForm(&frame));
    }
    ~TPopupScope() { FDialog.UninitializeDynamicPopup(); }
    TPopupScope(const TPopupScope&) = delete;
    TPopupScope& operator=(const TPopupScope&) = delete;

private:
    TThirdPartyOptionsWnd& FDialog;
};

} // namespace

TThirdPartiesFrame::TThirdPartiesFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TThirdPartiesFrame>())
{
    FUi->setupUi(this);
    QTreeWidget& list = *FUi->ListView;
    // The view does not take ownership of an item delegate; the list as its parent is what deletes
    // it.
    list.setItemDelegateForColumn(UseColumn, new Velmocommons::TCheckStateDelegate(&list));
    list.setItemDelegateForColumn(PrintColumn, new Velmocommons::TCheckStateDelegate(&list));
    list.header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list.header()->setSectionResizeMode(1, QHeaderView::Stretch);
    list.header()->setSectionResizeMode(UseColumn, QHeaderView::ResizeToContents);
    list.header()->setSectionResizeMode(PrintColumn, QHeaderView::ResizeToContents);
    connect(FUi->BAdd, &QPushButton::clicked, this, &TThirdPartiesFrame::AddClicked);
    connect(FUi->BEdit, &QPushButton::clicked, this, &TThirdPartiesFrame::EditSelected);
    connect(&list, &QTreeWidget::itemDoubleClicked, this, &TThirdPartiesFrame::EditSelected);
    connect(FUi->BRemove, &QPushButton::clicked, this, &TThirdPartiesFrame::RemoveClicked);
    connect(&list, &QTreeWidget::itemSelectionChanged, this, &TThirdPartiesFrame::UpdateButtons);
    UpdateButtons();
}

// Defined here, where the types held by the two unique_ptr members are complete; the header only
// declares them.
TThirdPartiesFrame::~TThirdPartiesFrame() = default;

// One dialog serves every Add and Edit, so the caller must set FThirdParty and call
// ObjectToControls before each exec, or the previous party's data would show. The frame is its Qt
// parent and deletes it.
TThirdPartyOptionsWnd& TThirdPartiesFrame::OptionsWnd()
{
    if (FOptionsWnd == nullptr) {
        FOptionsWnd = new TThirdPartyOptionsWnd(this);
    }
    return *FOptionsWnd;
}

void TThirdPartiesFrame::FillItem(QTreeWidgetItem& row)
{
    const Gxdataspace::TThirdParty* party = PartyOfRow(row);
    if (party == nullptr) {
        return;
    }
    row.setText(0, Velmocommons::ToQString(party->GetParty()->Prop<"name">().GetValue()));
    row.setText(1,
                Velmocommons::ToQString(Gxdataspace::ThirdPartyRoleName(party->Prop<"role">().GetValue())));
    // Indexed by column - UseColumn: column 2 reads entry 0 (use) and column 3 entry 1 (print).
    // The two columns must therefore stay adjacent and in this order.
    const bool checks[] = {party->Prop<"use">().GetValue(), party->Prop<"print">().GetValue()};
    for (int column : {UseColumn, PrintColumn}) {
        const bool checked = checks[column - UseColumn];
        row.setData(column, CheckedRole, checked);
        row.setData(column, Qt::AccessibleTextRole, YesNo(checked));
    }
}

void TThirdPartiesFrame::FillItems()
{
    // With the list's signals blocked, clearing it does not trigger UpdateButtons, so a caller has
    // to refresh the buttons afterwards, as LoadItems does.
    const QSignalBlocker blocker(FUi->ListView);
    FUi->ListView->setUpdatesEnabled(false);
    FUi->ListView->clear();
    if (FThirdParties != nullptr) {
        for (int index = 0; index < FThirdParties->GetItemCount(); ++index) {
            Gxdataspace::TThirdParty* party = FThirdParties->GetItem(index);
            if (party != nullptr && party->IsNotDeleted()) {
                auto* row = new QTreeWidgetItem(FUi->ListView);
                row->setData(0, ObjectRole, QVariant::fromValue<void*>(party));
                FillItem(*row);
            }
        }
    }
    FUi->ListView->setUpdatesEnabled(true);
}

// Replaces any earlier copy, so a repeated LoadItems makes the current state the one CancelChanges
// returns to. Without a list there is no backup, and RestoreBackup then does nothing.
void TThirdPartiesFrame::MakeBackup()
{
    FreeBackup();
    if (FThirdParties != nullptr) {
        FBackup = std::make_unique<Gxdataspace::TThirdPartiesList>();
        FBackup->Assign(*FThirdParties, false);
    }
}

void TThirdPartiesFrame::FreeBackup()
{
    FBackup.reset();
}

// Restores the list only; the rows are not rebuilt until FillItems runs again. The backup is kept.
void TThirdPartiesFrame::RestoreBackup()
{
    if (FBackup != nullptr && FThirdParties != nullptr) {
        FThirdParties->Assign(*FBackup, false);
    }
}

void TThirdPartiesFrame::UpdateButtons()
{
    const int selected = static_cast<int>(FUi->ListView->selectedItems().size());
    FUi->BAdd->setEnabled(true);
    FUi->BEdit->setEnabled(selected == 1);
    FUi->BRemove->setEnabled(selected > 0);
}

void TThirdPartiesFrame::LoadItems()
{
    MakeBackup();
    FillItems();
    UpdateButtons();
}

void TThirdPartiesFrame::CancelChanges()
{
    RestoreBackup();
}

// The party joins the list before the dialog opens, so both the cancelled and the failing path
// have to take it out again. It gets a row only after ControlsToObject has succeeded.
void TThirdPartiesFrame::AddClicked()
{
    if (FThirdParties == nullptr) {
        return;
    }
    Gxdataspace::TThirdParty* party = FThirdParties->AddNew();
    QTreeWidgetItem* row = nullptr;
    try {
        Clientcommons::ApplyDefaultCountry(party->GetParty());
        TThirdPartyOptionsWnd& dialog = OptionsWnd();
        // Declared inside the try block, so on an exception the popup has ended before the handler
        // removes the party.
        const TPopupScope popup(dialog, *this);
        dialog.FThirdParty = party;
        dialog.ObjectToControls();
        if (dialog.exec() != QDialog::Accepted) {
            FThirdParties->RemoveItem(party);
            return;
        }
        dialog.ControlsToObject();
        party->SetInserted(true);
        row = new QTreeWidgetItem(FUi->ListView);
        row->setData(0, ObjectRole, QVariant::fromValue<void*>(party));
        FillItem(*row);
        // Leaves the new row as the sole selection, which is what enables Edit for it.
        FUi->ListView->clearSelection();
        row->setSelected(true);
        FUi->ListView->setCurrentItem(row);
        FUi->ListView->scrollToItem(row);
    } catch (...) {
        // The row would point at the party freed below.
        delete row;
        FThirdParties->RemoveItem(party);
        UpdateButtons();
        throw;
    }
}

// Also runs on a double click, where the Edit button's state does not protect it, hence its own
// test for exactly one row. A cancelled dialog leaves both party and row untouched.
void TThirdPartiesFrame::EditSelected()
{
    const QList<QTreeWidgetItem*> selected = FUi->ListView->selectedItems();
    if (selected.size() != 1 || PartyOfRow(*selected.front()) == nullptr) {
        return;
    }
    TThirdPartyOptionsWnd& dialog = OptionsWnd();
    const TPopupScope popup(dialog, *this);
    dialog.FThirdParty = PartyOfRow(*selected.front());
    dialog.ObjectToControls();
    if (dialog.exec() == QDialog::Accepted) {
        dialog.ControlsToObject();
        FillItem(*selected.front());
    }
}

void TThirdPartiesFrame::RemoveClicked()
{
    if (FUi->ListView->selectedItems().isEmpty() || FThirdParties == nullptr) {
        return;
    }
    if (!Velmocommons::ConfirmDeleteMsg(Velmocommons::GTL_LngStr("THIRDPARTIESFRAME", "RemovePrompt"))) {
        return;
    }
    // The selection is read again on every pass because deleting a row changes it; each pass
    // removes one selected row, so the loop ends. After MarkDeletedOrRemove the party may be gone,
    // so the row is only deleted and its pointer no longer read.
    while (!FUi->ListView->selectedItems().isEmpty()) {
        QTreeWidgetItem* row = FUi->ListView->selectedItems().front();
        if (Gxdataspace::TThirdParty* party = PartyOfRow(*row)) {
            FThirdParties->MarkDeletedOrRemove(party);
        }
        delete row;
    }
    UpdateButtons();
}

} // namespace Clientdictionaries
