/*
 * Builds the currencies list from a constant command table and a window spec, then attaches two
 * server actions to it. Updating takes a date from the prompt, sends the request made by the
 * currency rules and branches on the parsed reply; restoring asks for a yes and sends its own
 * request. When either succeeds, the list and the cached currencies are read again through one
 * shared method. Opening a row is left to the base class, with a reload of the cache however it
 * ends.
 */
#include "client/dictionaries/currencies/CurrenciesListWnd.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/dictionaries/currencies/CurrencyRules.h"
#include "client/dictionaries/currencies/UpdateCurrencyRatesWnd.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/DictionaryListViews.h"

#include <QAction>
#include <QDialog>

namespace Clientdictionaries {

namespace {

using namespace Velmocommons::ListCommands;

// The strings tie the entries together: AUpdate and ARestore must be spelt the same in the own
// actions, in the menu and button entries and in the constructor's Action calls.
constexpr Clientcommons::TCommand CurrenciesListCommands[] = {
    OwnAction("AUpdate"),         OwnAction("ARestore"),
    Menu("PopupMenu"),            Put("AOpen", "PopupMenu"),   Put("ASelectAll", "PopupMenu"),
    Gap("PopupMenu"),             Put("ARestore", "PopupMenu"), Put("AUpdate", "PopupMenu"),
    Panel("Panel1", "Bottom"),    MenuButton("BMenu", "Panel1", "PopupMenu"),
    CaptionedButton("BUpdate", "Panel1", "AUpdate"), Gap("Panel1"),
    Button("BRefresh", "Panel1", "ARefresh"), CaptionedButton("BClose", "Panel1", "AClose"),
};
constexpr Velmocommons::TListWindowSpec CurrenciesListSpec{
    .Name = "CurrenciesListWnd",
    .Section = "CURRENCIESLISTWND",
    .View = Protocol::ListViews::Currencies,
    .Filters = {},
    .Commands = CurrenciesListCommands,
    .AlignByType = true,
    .NavyText = true,
    .CountedCaption = true,
};

// Carries the name and value pairs of the currency rules over into a request, in the order of the
// pairs.
Datacore::TRequest RequestOf(const TRequestFields& fields)
{
    Datacore::TRequest request;
    for (const auto& [name, value] : fields) {
        request.AddValue(name, value);
    }
    return request;
}

// Ends each line with a newline, the last one included: a single line "OK" becomes "OK\n", and
// ReadRatesUpdateReply trims it before comparing.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

} // namespace

TCurrenciesListWnd::TCurrenciesListWnd(Clientcommons::TServerConnection& connection,
                                       Velmocommons::TObjectEditor& editor, TUpdateCurrencyRatesWnd& prompt,
                                       QWidget* parent)
    : TDeclaredListWindow(CurrenciesListSpec, connection, &editor, parent), FPrompt(prompt)
{
    // A fixed table: nothing is added, deleted or picked here.
    ActionAdd->setEnabled(false);
    ActionAddExternal->setEnabled(false);
    ActionPick->setEnabled(false);
    ActionDelete->setVisible(false);
    Frame().ColumnDecimals = {4, 4, 4, 4, 4, 4};
    Build();
    connect(Action("AUpdate"), &QAction::triggered, this, Velmocommons::Guarded(this, &TCurrenciesListWnd::UpdateRates));
    connect(Action("ARestore"), &QAction::triggered, this, Velmocommons::Guarded(this, &TCurrenciesListWnd::Restore));
}

void TCurrenciesListWnd::OpenSelected()
{
    // Whatever the editor did, the cached rates are read again.
    try {
        TDeclaredListWindow::OpenSelected();
    } catch (...) {
        Gxdataspace::ReloadCurrencies();
        throw;
    }
    Gxdataspace::ReloadCurrencies();
}

// Open needs exactly one selected row, so 0 or 2 rows disable it. The base class runs first so
// that this rule has the last word on the action.
void TCurrenciesListWnd::UpdateActions()
{
    TDeclaredListWindow::UpdateActions();
    if (ActionOpen != nullptr) {
        ActionOpen->setEnabled(Frame().GetSelectedCount() == 1);
    }
}

void TCurrenciesListWnd::UpdateRates()
{
    FPrompt.InitializeDynamicPopup(this);
    const bool proceed = FPrompt.exec() == QDialog::Accepted;
    FPrompt.UninitializeDynamicPopup();
    if (!proceed) {
        return;
    }
    // Made only after the prompt has closed and been accepted; leaving the method, by an exception
    // too, ends it.
    Velmocommons::TWaitCursor wait;
    const TRatesUpdateOutcome outcome = ReadRatesUpdateReply(Joined(Connection().Execute(
        RequestOf(UpdateRatesRequest(FPrompt.GetDate(), FPrompt.GetIncludeTableNumbers())))));
    // Only a confirmed update refreshes. A refusal with text is thrown, to be shown by the guarded
    // handler; one without text gets the translated general message.
    if (outcome.updated) {
        AfterCurrenciesChanged();
    } else if (!outcome.message.empty()) {
        throw Velmocommons::Exception(outcome.message);
    } else {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(CurrenciesListSpec.Section, "UnknownUpdateError"));
    }
}

// An answer other than yes sends nothing. An error thrown by Execute leaves before the refresh.
void TCurrenciesListWnd::Restore()
{
    if (Velmocommons::MsgBox(Velmocommons::GTL_LngStr(CurrenciesListSpec.Section, "RestorePrompt"),
                             Velmocommons::MB_YESNO | Velmocommons::MB_ICONQUESTION) != Velmocommons::IDYES) {
        return;
    }
    Connection().Execute(RequestOf(RestoreCurrenciesRequest()));
    AfterCurrenciesChanged();
}

void TCurrenciesListWnd::AfterCurrenciesChanged()
{
    RefreshList();
    Gxdataspace::ReloadCurrencies();
}

} // namespace Clientdictionaries
