/*
 * Lists the additional purchasers found in ThirdParties and lets the user edit one at a time in a
 * dialog that is made once and reused. Load takes a backup of the whole list, then builds the
 * rows, each carrying a raw pointer to its party, and EditSelected follows that pointer to change
 * the party in place. Since edits land at once, CancelChanges works by assigning the backup over
 * the list, and CommitChanges by dropping it. The owner must set the public pointers before Load
 * and call Load again when they or the list's contents change.
 */
#include "client/sales/corrections/CIPurchaserThirdPartiesFrame.h"

#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/CheckStateDelegate.h"
#include "client/sales/corrections/CIPurchaserThirdPartyOptionsWnd.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/helpers/DictionaryLookups.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_CIPurchaserThirdPartiesFrame.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace Clientsales {

namespace {

constexpr int CorrectedColumn = 2;
constexpr int ObjectRole = Qt::UserRole;
constexpr int CheckedRole = Velmocommons::TCheckStateDelegate::CheckStateRole;

// The void pointer comes from FillList, which stores a TThirdParty pointer, so casting back to
// that same type is valid. A row with no pointer stored gives null.
Gxdataspace::TThirdParty* PartyOfRow(const QTreeWidgetItem& row)
{
    return static_cast<Gxdataspace::TThirdParty*>(row.data(0, ObjectRole).value<void*>());
}

} // namespace

TCIPurchaserThirdPartiesFrame::TCIPurchaserThirdPartiesFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TCIPurchaserThirdPartiesFrame>())
{
    FUi->setupUi(this);
    QTreeWidget& list = *FUi->ListView;
    // The view does not take ownership of a delegate, so the list is made its parent to have it
    // deleted.
    list.setItemDelegateForColumn(CorrectedColumn, new Velmocommons::TCheckStateDelegate(&list));
    // Names and roles shown whole; the list scrolls sideways when they are long.
    list.header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list.header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    connect(FUi->BEdit, &QPushButton::clicked, this, &TCIPurchaserThirdPartiesFrame::EditSelected);
    connect(&list, &QTreeWidget::itemDoubleClicked, this, &TCIPurchaserThirdPartiesFrame::EditSelected);
    connect(&list, &QTreeWidget::itemSelectionChanged, this, &TCIPurchaserThirdPartiesFrame::UpdateButtons);
    UpdateButtons();
}

TCIPurchaserThirdPartiesFrame::~TCIPurchaserThirdPartiesFrame() = default;

TCIPurchaserThirdPartyOptionsWnd& TCIPurchaserThirdPartiesFrame::OptionsWnd()
{
    // Parented to the frame, the dialog is deleted by Qt; FOptionsWnd must not be deleted by hand.
    if (FOptionsWnd == nullptr)
        FOptionsWnd = new TCIPurchaserThirdPartyOptionsWnd(this);
    return *FOptionsWnd;
}

void TCIPurchaserThirdPartiesFrame::FillItem(QTreeWidgetItem& row)
{
    const Gxdataspace::TThirdParty* party = PartyOfRow(row);
    if (party == nullptr || party->GetParty() == nullptr)
        return;
    const bool corrected = party->Prop<"use">().GetValue();
    row.setText(0, Velmocommons::ToQString(party->GetParty()->Prop<"name">().GetValue()));
    row.setText(1, Velmocommons::ToQString(Gxdataspace::ThirdPartyRoleName(party->Prop<"role">().GetValue())));
    row.setData(CorrectedColumn, CheckedRole, corrected);
    // The check picture has no text of its own, so the state is also given as a translated word
    // for accessibility tools.
    row.setData(CorrectedColumn, Qt::AccessibleTextRole,
                Velmocommons::ToQString(Velmocommons::GTL_LngStr("NUMBERS", corrected ? "Yes" : "No")).toUpper());
}

void TCIPurchaserThirdPartiesFrame::FillList()
{
    // Clearing the list would otherwise signal a selection change in the middle of the rebuild.
    // The blocked signal is why Load calls UpdateButtons itself.
    const QSignalBlocker blocker(FUi->ListView);
    FUi->ListView->clear();
    if (ThirdParties == nullptr)
        return;
    for (int index = 0; index < ThirdParties->GetItemCount(); ++index) {
        // Rows and list positions can differ: of three items, one deleted and one with another
        // role, a single row is left. Hence the row keeps the party's pointer and not its index.
        Gxdataspace::TThirdParty* party = ThirdParties->GetItem(index);
        if (party != nullptr && party->IsNotDeleted() &&
            party->Prop<"role">().GetValue() == Gxdataspace::TCrtInvoice::RoleAdditionalPurchaser) {
            // The constructor adds the row to the tree, which then owns it.
            auto* row = new QTreeWidgetItem(FUi->ListView);
            row->setData(0, ObjectRole, QVariant::fromValue<void*>(party));
            FillItem(*row);
        }
    }
}

void TCIPurchaserThirdPartiesFrame::MakeBackup()
{
    // The earlier copy goes even when ThirdParties is null, so CancelChanges can never put one
    // list's backup into another after a Load.
    FBackup.reset();
    if (ThirdParties != nullptr) {
        FBackup = std::make_unique<Gxdataspace::TThirdPartiesList>();
        FBackup->Assign(*ThirdParties, false);
    }
}

void TCIPurchaserThirdPartiesFrame::UpdateButtons()
{
    FUi->BEdit->setEnabled(isEnabled() && FUi->ListView->selectedItems().size() == 1);
}

void TCIPurchaserThirdPartiesFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The owner may enable or disable the frame after Load has set the button. A button disabled
    // explicitly stays so when its parent is enabled again, so its state has to be worked out anew
    // here.
    if (event->type() == QEvent::EnabledChange)
        UpdateButtons();
}

void TCIPurchaserThirdPartiesFrame::Load()
{
    MakeBackup();
    FillList();
    UpdateButtons();
}

void TCIPurchaserThirdPartiesFrame::CancelChanges()
{
    // Puts back the whole list, including parties with other roles that have no row. The rows are
    // not rebuilt and the backup is kept; the next Load renews both.
    if (FBackup != nullptr && ThirdParties != nullptr)
        ThirdParties->Assign(*FBackup, false);
}

void TCIPurchaserThirdPartiesFrame::CommitChanges()
{
    FBackup.reset();
}

void TCIPurchaserThirdPartiesFrame::EditSelected()
{
    const QList<QTreeWidgetItem*> selected = FUi->ListView->selectedItems();
    if (selected.size() != 1 || PartyOfRow(*selected.front()) == nullptr)
        return;
    TCIPurchaserThirdPartyOptionsWnd& dialog = OptionsWnd();
    // Declared before the popup is initialized, so the matching call runs on every way out, after
    // an accepted edit has been applied.
    struct TPopupScope
    {
        TCIPurchaserThirdPartyOptionsWnd& dialog;
        ~TPopupScope() { dialog.UninitializeDynamicPopup(); }
    } const popup{dialog};
    dialog.InitializeDynamicPopup(Velmocommons::TBaseForm::FindParentBaseForm(this));
    // The dialog outlives each edit, so both pointers are set anew every time, before it loads.
    dialog.Recipient = Recipient;
    dialog.ThirdParty = PartyOfRow(*selected.front());
    dialog.LoadFromThirdParty();
    if (dialog.exec() == QDialog::Accepted) {
        dialog.ApplyToThirdParty();
        // Refreshing just this row keeps the selection, which a full FillList would clear.
        FillItem(*selected.front());
    }
}

} // namespace Clientsales
