/*
 * Edits a party's bank accounts in a grid built on the base objects frame, one row for each
 * account. ObjectToItem fills a row from its account, and ItemToObject checks the row and writes
 * it back. The mode decides which columns can be edited and which buttons show, so a change of
 * mode rebuilds both. Accounts can also be copied in from a second frame of this class, held by
 * the saved-accounts window.
 */
#include "client/dictionaries/accounts/BankAccountsFrame.h"

#include "client/dictionaries/accounts/BankAccountRules.h"
#include "client/dictionaries/accounts/BankAccountsPickWnd.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_BankAccountsFrame.h" // made by uic from BankAccountsFrame.ui

#include <QBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include <numeric>

namespace Clientdictionaries {

namespace {

constexpr const char* AccountsSection = "BANKACCOUNTSFRAME";
// These values are grid column indexes and must keep the order of the Columns table, which
// SetupColumns walks from 0.
enum TColumnIndex : int { TickColumn, NumberColumn, SwiftColumn, BankNameColumn, DefaultColumn,
                          RenderColumn, KsefColumn, DescriptionColumn };

// One grid column; a null captionKey leaves it without a caption, and share is a relative width.
struct TColumnPlan
{
    const char* captionKey;
    Listcontrols::TDataType type;
    double share;
};

// The shares need not add up to 1. Here they make 1.10, so the number column gets 0.3 / 1.10,
// about 27 % of the width.
constexpr TColumnPlan Columns[] = {
    {nullptr, Listcontrols::dtCheck, 0.05},   {"NUMBER_COL", Listcontrols::dtStr, 0.3},
    {"SWIFT_COL", Listcontrols::dtStr, 0.12}, {"BANKNAME_COL", Listcontrols::dtStr, 0.17},
    {"DEFAULT_COL", Listcontrols::dtBool, 0.1}, {"RENDER_COL", Listcontrols::dtBool, 0.1},
    {"KSEF_COL", Listcontrols::dtBool, 0.1},  {"DESCRIPTION_COL", Listcontrols::dtStr, 0.16},
};

QString AccountsFrameText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(AccountsSection, key));
}

std::string Cell(const Listcontrols::TSmartListItem& item, int column)
{
    return Velmocommons::ToStdString(item.GetValues(column).toString());
}

// Asks a yes-or-no question with the value in its text; anything but Yes counts as a refusal.
bool Confirmed(const char* key, const std::string& value)
{
    return Velmocommons::MsgBox(Velmocommons::GTL_LngStr(AccountsSection, key, value),
                                Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) == Velmocommons::IDYES;
}

} // namespace

TBankAccountsFrame::TBankAccountsFrame(QWidget* parent)
    : TObjectsFrame(parent), FUi(std::make_unique<Ui::TBankAccountsFrame>())
{
    setObjectName(QStringLiteral("BankAccountsFrame"));
    SBPick->hide();
    auto* commands = new QWidget(this);
    FUi->setupUi(commands);
    for (QPushButton* button : {FUi->BDictionary, FUi->BUp, FUi->BDown, FUi->BDelete}) {
        // The widget's object name doubles as its translation key, so renaming a button in the .ui
        // file changes the text that is looked up.
        button->setText(AccountsFrameText(button->objectName().toLatin1().constData()));
    }
    connect(FUi->BDictionary, &QPushButton::clicked, this, &TBankAccountsFrame::BDictionaryClick);
    connect(FUi->BUp, &QPushButton::clicked, this, [this] { MoveCheckedUp(); });
    connect(FUi->BDown, &QPushButton::clicked, this, [this] { MoveCheckedDown(); });
    connect(FUi->BDelete, &QPushButton::clicked, this, [this] { DeleteChecked(); });
    // The base frame's button row, below its grid: Add, then these, spaced as the row is.
    auto* row = static_cast<QBoxLayout*>(layout()->itemAt(1)->layout());
    FUi->CommandsLayout->setSpacing(row->spacing());
    row->insertWidget(row->indexOf(BAdd) + 1, commands);
    SetupColumns();
    UpdateButtons();
}

TBankAccountsFrame::~TBankAccountsFrame() = default;

void TBankAccountsFrame::SetMode(int mode)
{
    // The mode is stored first, because both calls below read it. Mode 2 is for viewing, mode 0
    // allows picking saved accounts, and mode 1 lets the default mark be edited.
    FMode = mode;
    SetupColumns();
    UpdateButtons();
}

void TBankAccountsFrame::SetSavedAccountsWindow(TBankAccountsPickWnd* window)
{
    // The frame only borrows the window, which must outlive its use here or be replaced with null;
    // null hides the dictionary button.
    FSavedAccounts = window;
    UpdateButtons();
}

void TBankAccountsFrame::SetupColumns()
{
    // Starts from no columns, since SetMode calls this again and would otherwise add a second set.
    ListView().Columns().Clear();
    std::vector<double> shares;
    for (int index = 0; const TColumnPlan& plan : Columns) {
        Listcontrols::TSmartListColumn& column = ListView().Columns().Add();
        column.SetDataType(plan.type);
        // The tick column and the yes-or-no columns are both edited as check boxes.
        if (plan.type != Listcontrols::dtStr) {
            column.EditMode = Listcontrols::emCheckBox;
        }
        if (plan.type == Listcontrols::dtBool) {
            column.SetAlignment(Qt::AlignHCenter);
        }
        if (plan.captionKey != nullptr) {
            column.SetCaption(AccountsFrameText(plan.captionKey));
        }
        // Ticking works in every mode, so rows can be picked even from a frame that is only for
        // viewing. The default mark can be edited in mode 1 alone, the other columns in any mode
        // but 2.
        column.Editable = index == TickColumn || (index == DefaultColumn ? FMode == 1 : FMode != 2);
        shares.push_back(plan.share);
        ++index;
    }
    // The shares scaled to fill the width together.
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    // After the division the shares add up to 1.
    for (double& share : shares) {
        share /= total;
    }
    SetColumnLayout(shares);
}

void TBankAccountsFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    // Null is let through to detach the list. A list of another type is ignored and the current
    // one stays, which is what the static casts to the account types elsewhere in this class rest
    // on.
    if (list == nullptr || dynamic_cast<Gxdataspace::TBankAccountsList*>(list) != nullptr) {
        TObjectsFrame::SetObjectList(list);
    }
}

void TBankAccountsFrame::UpdateButtons()
{
    const bool editable = FMode != 2;
    BAdd->setVisible(editable);
    // Needs a window to pick from as well as mode 0, so it is updated after either of them
    // changes.
    FUi->BDictionary->setVisible(FMode == 0 && FSavedAccounts != nullptr);
    // The move and delete buttons go with their strip, which, hidden whole, leaves no gap in the row.
    FUi->CommandsLayout->parentWidget()->setVisible(editable);
}

void TBankAccountsFrame::ObjectToItem(TItem& item)
{
    // The row's Data must point to a TBankAccount; the cast does not check it.
    const auto& account = *static_cast<const Gxdataspace::TBankAccount*>(item.Data);
    const auto text = [](const Datacore::TVarcharProperty& property) {
        return Velmocommons::ToQString(property.GetValue());
    };
    item.SetValues(NumberColumn, text(account.Prop<"number">()));
    item.SetValues(SwiftColumn, text(account.Prop<"swift">()));
    item.SetValues(BankNameColumn, text(account.Prop<"bank_name">()));
    item.SetValues(DefaultColumn, account.Prop<"default">().GetValue());
    item.SetValues(RenderColumn, account.Prop<"render">().GetValue());
    item.SetValues(KsefColumn, account.Prop<"ksef">().GetValue());
    item.SetValues(DescriptionColumn, text(account.Prop<"description">()));
}

// Returns false when the row is refused. With validate, the user sees each finding and may accept
// the warnings; without it, no message appears and only a number too long for its column is
// refused, so an empty number is stored.
bool TBankAccountsFrame::ItemToObject(TItem& item, bool validate)
{
    auto& account = *static_cast<Gxdataspace::TBankAccount*>(item.Data);
    // The number is checked whole: a number cut to its column would be another account.
    const std::string number = CollapsedCell(Cell(item, NumberColumn), false);
    const std::string swift = CollapsedCell(Cell(item, SwiftColumn), true);
    if (validate) {
        // A refusal comes alone, but both warnings can come together: a number of 5 characters
        // with the SWIFT "abc" asks two questions, and a No to the first ends the check before the
        // second.
        for (const TAccountIssue issue : CheckBankAccount(number, swift)) {
            // The row is focused before the message opens, so the user can see which one is meant.
            FocusItem(item);
            switch (issue) {
            case TAccountIssue::EmptyNumber:
                Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(AccountsSection, "ErrorEmptyNumber"));
                return false;
            case TAccountIssue::NumberTooLong:
                Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(AccountsSection, "ErrorNumberTooLong", number));
                return false;
            case TAccountIssue::UnusualNumberLength:
                if (!Confirmed("WarnNumberLength", number)) {
                    return false;
                }
                // An accepted warning goes on to the next finding, not straight to storing.
                break;
            case TAccountIssue::InvalidSwift:
                if (!Confirmed("WarnInvalidSwift", swift)) {
                    return false;
                }
                break;
            }
        }
    } else if (CheckBankAccount(number, swift) == std::vector{TAccountIssue::NumberTooLong}) {
        // CheckBankAccount returns this issue as the only element, so comparing whole vectors is
        // enough.
        return false;
    }
    // Writing starts only after every check has passed, so a refused row leaves its account as it
    // was.
    account.Prop<"number">().SetValue(number);
    account.Prop<"swift">().SetValue(swift);
    account.Prop<"bank_name">().SetValue(CollapsedCell(Cell(item, BankNameColumn), true));
    account.Prop<"description">().SetValue(CollapsedCell(Cell(item, DescriptionColumn), true));
    account.Prop<"default">().SetValue(item.GetValues(DefaultColumn).toBool());
    account.Prop<"render">().SetValue(item.GetValues(RenderColumn).toBool());
    account.Prop<"ksef">().SetValue(item.GetValues(KsefColumn).toBool());
    return true;
}

void TBankAccountsFrame::BDictionaryClick()
{
    // Checks again what the button's visibility expresses, and also that a list is set, which
    // visibility does not cover.
    if (FSavedAccounts == nullptr || FMode != 0 || Objects() == nullptr) {
        return;
    }
    FSavedAccounts->InitializeDynamicPopup(this);
    FSavedAccounts->Prepare();
    const bool picked = FSavedAccounts->exec() == QDialog::Accepted;
    // Undone before the result is looked at, so that a cancelled dialog is released from this
    // frame too.
    FSavedAccounts->UninitializeDynamicPopup();
    if (!picked) {
        return;
    }
    ValidateItems(false);
    // SetObjectList admits no other type of list, and null was ruled out above.
    auto& accounts = static_cast<Gxdataspace::TBankAccountsList&>(*Objects());
    TItem* last = nullptr;
    // The ticked rows are read after the dialog has closed; the window object and its frame are
    // still there.
    const TBankAccountsFrame& saved = FSavedAccounts->Frame();
    for (int i = 0; i < saved.GetCheckedCount(); ++i) {
        // The dynamic cast skips a null or an object of another type instead of failing.
        if (const auto* account = dynamic_cast<const Gxdataspace::TBankAccount*>(saved.GetObjectAt(i))) {
            // AddCopy adds a separate account to this list, and the new row is tied to that copy,
            // so later edits here do not reach the saved account.
            last = AddItemForObject(*accounts.AddCopy(*account));
        }
    }
    // Focus goes to the last account added; with nothing ticked, it stays where it was.
    if (last != nullptr) {
        FocusItem(*last);
    }
}

} // namespace Clientdictionaries
