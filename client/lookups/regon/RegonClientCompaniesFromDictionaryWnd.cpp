/*
 * Lists the customers found for one NIP, from tables of parts and commands that the base class
 * turns into a window. The owner sets Nip, calls PrepareQuery and then RunQuery, and shows the
 * hosting dialog if there are records. The list is only a child of that dialog, so Ignore has to
 * end it through CloseHost.
 */
#include "client/lookups/regon/RegonClientCompaniesFromDictionaryWnd.h"

#include "client/objectwindows/lists/ListCommands.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/lookups/regon/LookupWindows.h"
#include "shared/protocol/DictionaryListViews.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace Clientlookups {

namespace {

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

// MakeOwnPart creates the widgets of these two parts. The names must agree with NoticePanel's list
// below and with the check in MakeOwnPart; LNotice is also the key of its text.
constexpr Velmocommons::TListFilter RegonCustomersParts[] = {
    {TListFilterKind::Own, "Image1"},
    {TListFilterKind::Own, "LNotice", 0, 1},
};
// Actions, panels and buttons refer to each other by name. The constructor looks up AIgnore and
// showEvent looks up BPick, so a renaming has to reach those places too.
constexpr auto RegonCustomersCommands = Rows::Table(
    Rows::OwnAction("AIgnore"),
    Rows::PanelOf("NoticePanel", "Top", {"Image1", "LNotice"}),
    Rows::Panel("Panel2", "Bottom"),
    Rows::Gap("Panel2"),
    Rows::Button("BPick", "Panel2", "APick", true),
    Rows::CaptionedButton("BIgnore", "Panel2", "AIgnore"),
    Rows::CaptionedButton("BCancel", "Panel2", "ACancel")
);
constexpr Velmocommons::TListWindowSpec RegonCustomersSpec{
    .Name = "RegonClientCompaniesFromDictionaryWnd",
    .Section = "REGONCLIENTCOMPANIESFROMDICTIONARYWND",
    .View = Protocol::ListViews::RegonCustomers,
    .Filters = RegonCustomersParts,
    .Commands = RegonCustomersCommands,
    .Pick = true,
    .NavyText = true,
};

} // namespace

TRegonClientCompaniesFromDictionaryWnd::TRegonClientCompaniesFromDictionaryWnd(
    Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor* editor, QWidget* parent)
    : TDeclaredListWindow(RegonCustomersSpec, connection, editor, parent)
{
    ActionAdd->setEnabled(false);
    ActionAddExternal->setEnabled(false);
    ActionDelete->setVisible(false);
    // Called from this constructor, where virtual calls already reach this class's MakeOwnPart;
    // during the base constructor they would not.
    Build();
    // Ignore goes on with the search, Cancel ends it.
    connect(Action("AIgnore"), &QAction::triggered, this, [this] { CloseHost(ContinueResult); });
}

QWidget* TRegonClientCompaniesFromDictionaryWnd::MakeOwnPart(std::string_view name, QWidget& panel)
{
    auto* label = new QLabel(&panel);
    if (name == "Image1") {
        const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        label->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSize));
        return label;
    }
    // Any name other than Image1 ends up here, so a further own part needs its own branch above,
    // or it would replace the label in FNotice.
    label->setWordWrap(true);
    FNotice = label;
    return label;
}

void TRegonClientCompaniesFromDictionaryWnd::PrepareQuery()
{
    // Nip is read at this moment, so a later change needs another PrepareQuery. The query receives
    // a pointer, and as a member the vector is still there after this method returns.
    FParameters = {"1", "0", Nip};
    Query.SetParameters(&FParameters);
    TDeclaredListWindow::PrepareQuery();
}

void TRegonClientCompaniesFromDictionaryWnd::CloseHost(int result)
{
    // window() climbs to the top-level widget; if that is not a QDialog, the cast gives null and
    // nothing closes. done(5) makes the host's exec return 5, distinct from Rejected (0) and
    // Accepted (1).
    if (auto* dialog = qobject_cast<QDialog*>(window())) {
        dialog->done(result);
    }
}

void TRegonClientCompaniesFromDictionaryWnd::showEvent(QShowEvent* event)
{
    TDeclaredListWindow::showEvent(event);
    // The first customer is selected and BPick focused, so the pick can be confirmed from the
    // keyboard; an empty list has no index 0 to select.
    if (Frame().GetRecordCount() > 0) {
        Frame().SelectIndexOnly(0);
    }
    Part("BPick")->setFocus();
}

void TRegonClientCompaniesFromDictionaryWnd::OnShellLoaded()
{
    TDeclaredListWindow::OnShellLoaded();
    // The label exists only once MakeOwnPart has made it; the check covers an earlier call.
    if (FNotice != nullptr) {
        FNotice->setText(Text("LNotice"));
    }
}

} // namespace Clientlookups
