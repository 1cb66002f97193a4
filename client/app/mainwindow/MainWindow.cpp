/*
 * Runs the main window: it turns the command table into Qt menus, actions and tool buttons,
 * connects them to their bodies, and keeps their state in step with the user, the settings and the
 * KSeF session. The constructor registers the windows first, then builds and connects the
 * commands, then arranges the view. A click goes through RunCommand to a calculator, a registered
 * window, an invoice of some kind or one of the window's methods. The KSeF object and the invoice
 * windows are made on first use, and saved documents are reported back to the lists that are open.
 */
#include "client/app/mainwindow/MainWindow.h"

#include "client/app/mainwindow/DesignerExampleTable.h"
#include "client/app/mainwindow/FirstSetUpRules.h"
#include "client/app/mainwindow/InvoiceWindows.h"
#include "client/app/mainwindow/MainKsef.h"
#include "client/app/mainwindow/MainWindowRules.h"
#include "client/commons/email/RememberedSecrets.h"
#include "client/app/extensions/ClientExtensions.h"
#include "client/app/history/HistoryWnd.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/accountingdocs/accountingnotes/AccountingNoteWindows.h"
#include "client/accountingdocs/paymentdocs/PaymentDocumentWindows.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "client/accountingdocs/paymentdocs/BasePaymentDocWnd.h"
#include "client/accountingdocs/vindication/VindicationWindows.h"
#include "client/accountingdocs/reminders/ReminderWindows.h"
#include "client/accountingdocs/interestnotes/InterestNoteWindows.h"
#include "client/accountingdocs/paymentdocs/PaymentReceiptWnd.h"
#include "client/invoicelists/fiscalreceipts/FiscalReceiptsListWnd.h"
#include "client/invoicelists/slips/SlipsListWnd.h"
#include "client/jpk/windows/JpkWindows.h"
#include "client/numbering/NumberingHints.h"
#include "client/dictionaries/registry/DictionaryWindows.h"
#include "client/lookups/customers/CustomerWindows.h"
#include "client/lookups/nbp/ExchangeRateWindows.h"
#include "client/sales/cycles/CycleWindows.h"
#include "client/sales/salesregister/SalesRegisterWindows.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/sales/payments/InvoicePaymentsWnd.h"
#include "client/settings/pages/StockScopeFrames.h"
#include "client/warehouse/documents/InventoryDocumentBaseWnd.h"
#include "client/warehouse/documents/WarehouseWindows.h"
#include "client/warehouse/lists/InventoryListWindows.h"
#include "client/warehouse/lists/OrdersListWnd.h"
#include "client/warehouse/moves/StocksAvailabilityFrame.h"
#include "client/warehouse/orders/OrderWindows.h"
#include "client/warehouse/orders/OrderWnd.h"
#include "client/warehouse/stock/StockWindows.h"
#include "client/warehouse/supplies/SupplyWindows.h"
#include "client/settings/dialog/AppSettingsWnd.h"
#include "client/settings/dialog/SettingsEditing.h"
#include "client/app/mainwindow/RunCommand.h"
#include "client/app/mainwindow/SalesOrderInvoicing.h"
#include "ui_MainWindow.h" // made by uic from MainWindow.ui
#include "client/objectwindows/editwindows/ObjectBaseWnd.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/windows/HTMLTipWnd.h"
#include "client/framework/windows/Hints.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/objectwindows/lists/ObjectListWindow.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/commons/reports/ReportFormats.h"
#include "client/framework/windows/AboutWnd.h"
#include "client/framework/windows/Calcs.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace Velmocommons {

namespace {

using Clientcommons::TButtonPopup;
using Clientcommons::TCommand;
using Clientcommons::TCommandKind;

constexpr const char* Section = MainWindowSection;

// The tool bars' buttons: the picture's size is the tool bar's icon size, the button a little more.
constexpr int SimpleButton = 82;
constexpr int AdvancedButton = 48;

// The map's values have to be pointers. A missing name gives nullptr, which the caller can't tell
// from an entry that holds nullptr.
template <typename Map>
auto FindIn(const Map& map, std::string_view name) -> typename Map::mapped_type
{
    const auto found = map.find(name);
    return found != map.end() ? found->second : nullptr;
}

// The disabled form of a picture: grey and faded.
QPixmap Dimmed(const QPixmap& picture)
{
    // In this format a pixel is one QRgb with its alpha not multiplied in, so the lines can be
    // read and written as below.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Moves the greys into the upper half of the range and halves the opacity: black
            // becomes 128, white 128 + 127 = 255, so it can't overflow, and an opaque pixel's
            // alpha falls from 255 to 127. Transparent pixels stay transparent.
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

TMainWindow::TMainWindow(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                         TXDI& windows)
    : TTranslatedWindow(Section)
    , FUi(std::make_unique<Ui::TMainWindow>())
    , FConnection(connection)
    , FSettings(settings)
    , FWindows(windows)
    , FStatus(new QLabel)
{
    // Has to come first: the status bar, tool bars and MDI area used below are made by the form.
    FUi->setupUi(this);
    FStatus->setObjectName(QStringLiteral("LStatus"));
    statusBar()->addWidget(FStatus, 1);
    FRegistry = std::make_unique<TWindowRegistry>(FConnection, FSettings, FWindows, *this, SaveCustomSettings);
    Clientdictionaries::RegisterDictionaryWindows(*FRegistry);
    Clientaccountingdocs::RegisterPaymentDocumentWindows(*FRegistry);
    Clientaccountingdocs::RegisterVindicationWindows(*FRegistry);
    Clientaccountingdocs::RegisterReminderWindows(*FRegistry);
    Clientaccountingdocs::RegisterInterestNoteWindows(*FRegistry);
    Clientaccountingdocs::RegisterAccountingNoteWindows(*FRegistry);
    // InvoiceWindows() is called inside the lambda, when a document is drawn, because it takes
    // windows from the registry that is still being filled here.
    const auto drawSaleDocument = [this](std::uint32_t kind,
                                         const std::vector<const Gxdataspace::TStockManagingDocument*>& notes,
                                         QWidget& caller) { return InvoiceWindows().DrawFromNotes(kind, notes, caller); };
    Clientwarehouse::RegisterWarehouseWindows(*FRegistry, drawSaleDocument, [this](std::uint32_t kind, std::uint32_t id) {
        SaleDocumentStored(kind, id);
    });
    // An open invoices list lists the invoice an order made, as it does one drawn from a note.
    Clientwarehouse::RegisterOrderWindows(
        *FRegistry, Clientapp::SalesOrderInvoicing(FConnection, FSettings,
                                                   [this](Gxdataspace::TSaleDocument& invoice, QWidget& caller) {
                                                       const std::uint32_t id =
                                                           InvoiceWindows().EditNewDocument(invoice, caller);
                                                       // An id of 0 means that no invoice was stored; then
                                                       // no list is told, and the order window gets the 0
                                                       // back.
                                                       if (id != 0)
                                                           SaleDocumentStored(
                                                               invoice.Header<"document_type">().GetValue(), id);
                                                       return id;
                                                   }));
    Clientwarehouse::RegisterStockWindows(*FRegistry);
    Clientwarehouse::RegisterSupplyWindows(*FRegistry);
    Clientwarehouse::RegisterInventoryListWindows(*FRegistry, drawSaleDocument);
    Clientlookups::RegisterCustomerWindows(*FRegistry);
    Clientlookups::RegisterExchangeRateWindows(*FRegistry);
    Clientsales::RegisterSalesRegisterWindows(*FRegistry);
    Clientsales::RegisterCycleWindows(*FRegistry);
    Clientjpk::RegisterJpkWindows(*FRegistry);
    RegisterOwnWindows();
    RegisterInvoiceDocumentWindows();
    Clientwarehouse::BindProductStockCommands(*FRegistry);
    RegisterKsefWindows(*FRegistry, [this]() -> TMainKsef& { return Ksef(); }, *this);
    // Makes the actions, menus and buttons that ConnectBodies and Arrange look up by name, so it
    // precedes both.
    BuildCommands();
    ConnectBodies();
    // The list windows ask the client's extensions around deleting objects.
    ClientExtensions();
    FWindows.MdiArea = FUi->MdiArea;
    // Exists only after BuildCommands; before that the lookup would give nullptr.
    FWindows.WindowMenu = Menu("MMView");
    FWindows.ModalParent = this;
    connect(&FWindows, &TXDI::ModeChanged, this, &TMainWindow::Arrange);
    // The connection above reports later changes only, so the mode the windows already have is
    // applied by hand. Arrange sizes the window by its tool bars and menus, which have to be there
    // by now.
    Arrange(FWindows.Mode());
    GTL_UpdateMe(*this);
    // The handler is global and holds this window, so the destructor has to remove it. The same
    // goes for the numbering hint's offer below.
    Clientcommons::SetReportFormatChangedHandler([this] { ReportFormatChanged(); });
    QCoreApplication::instance()->installEventFilter(&FBrowserFilter);
    RegisterDesignerExamples();
    Clientnumbering::SetNumberingHintOffer([this](Clientnumbering::TNumberingHint hint, QWidget& caller) {
        ShowHintOnce(caller, [this, hint](THTMLTipWnd& tip) {
            // The returned flag tells ShowHintOnce whether a setting has changed and has to be
            // stored.
            return hint == Clientnumbering::TNumberingHint::Autonumbering
                       ? ShowAutonumberingHint(tip, FSettings.AutonumberingHint, FSettings.SeqNoMode)
                       : ShowSerialNoTemplatesHint(tip, FSettings.SerialNoTemplatesHint);
        });
    });
    // The orders settings page shows the planned stocks window's scope frames, without their date.
    Clientsettings::SetStockScopeFrameMaker([](Clientsettings::TStockScopeKind kind, QWidget& parent) {
        // The page's widget owns the frame and deletes it. The two lambdas hold only a plain
        // pointer, so they may be called only while that widget exists. This maker doesn't capture
        // the main window, so the destructor leaves it in place.
        auto* frame = new Clientwarehouse::TStocksAvailabilityFrame(&parent);
        frame->SetKind(kind == Clientsettings::TStockScopeKind::Ordered
                           ? Clientwarehouse::TStocksAvailabilityFrame::TKind::Ordered
                           : Clientwarehouse::TStocksAvailabilityFrame::TKind::Supplies);
        frame->SetDateAllowed(false);
        frame->Rebuild();
        return Clientsettings::TStockScopeFrame{
            frame, [frame] { return static_cast<std::uint32_t>(frame->Scope()); },
            [frame](std::uint32_t scope) { frame->SelectScope(static_cast<Clientwarehouse::TAvailabilityScope>(scope)); }};
    });
}

TMainWindow::~TMainWindow()
{
    // The handlers go first, so that nothing calls into a window that is being destroyed.
    Clientcommons::SetReportFormatChangedHandler({});
    Clientnumbering::SetNumberingHintOffer({});
    // The windows are destroyed while the MDI area, the menu and the registry still exist.
    // FWindows belongs to the caller and lives on, so its pointers into this window are cleared
    // afterwards.
    FWindows.DestroyAllWindows();
    FWindows.MdiArea = nullptr;
    FWindows.WindowMenu = nullptr;
    FWindows.ModalParent = nullptr;
}

// Walks the table once, front to back, and stores what it makes by name. A parent, target or
// pop-up is found only if its row came earlier.
void TMainWindow::BuildCommands()
{
    FMenus.emplace("MainMenu", nullptr);
    for (const TCommand& command : MainCommands()) {
        const QString name = ToQString(command.Name);
        // Null for a row of the menu bar, of a tool bar or without a parent; the code below tells
        // these apart by the parent's name.
        QMenu* parentMenu = FindIn(FMenus, command.Parent);
        QToolBar* bar = command.Parent == "SimpleToolBar"     ? FUi->SimpleToolBar
                        : command.Parent == "AdvancedToolBar" ? FUi->AdvancedToolBar
                                                              : nullptr;
        // Puts an action into its menu or the menu bar. With an empty parent it does nothing, and
        // the action is then reached by its shortcut or a button only.
        const auto place = [&](QAction* action) {
            if (parentMenu != nullptr) {
                parentMenu->addAction(action);
            } else if (command.Parent == "MainMenu") {
                FUi->MainMenu->addAction(action);
            }
        };
        switch (command.Kind) {
        case TCommandKind::Menu: {
            auto* menu = new QMenu(this);
            menu->setObjectName(name);
            place(menu->menuAction());
            FMenus.emplace(command.Name, menu);
            break;
        }
        case TCommandKind::Popup: {
            auto* menu = new QMenu(this);
            menu->setObjectName(name);
            // Both menus share the same action objects, so enabling, disabling or renaming an
            // entry shows in both. What is added to the first menu after this does not reach the
            // pop-up.
            if (QMenu* same = FindIn(FMenus, command.Target)) {
                menu->addActions(same->actions());
            }
            FMenus.emplace(command.Name, menu);
            break;
        }
        case TCommandKind::ToolBar:
            break;
        case TCommandKind::Action: {
            auto* action = new QAction(this);
            action->setObjectName(name);
            if (!command.Picture.empty()) {
                action->setIcon(Picture(command.Picture));
            }
            addAction(action); // its shortcut works wherever the window has the focus
            place(action);
            FActions.emplace(command.Name, action);
            break;
        }
        case TCommandKind::Place:
            // A target that has not been made yet is skipped without a message, so an entry
            // missing from a pop-up points to the order of the rows.
            if (QAction* action = Action(command.Target)) {
                place(action);
            }
            break;
        case TCommandKind::Separator: {
            // The parent has to be one of the tool bars or a menu made earlier. The menu bar
            // itself will not do, as parentMenu is null for it.
            QAction* separator = bar != nullptr ? bar->addSeparator() : parentMenu->addSeparator();
            if (!command.Name.empty()) {
                separator->setObjectName(name);
                FBarItems.emplace(command.Name, separator);
            }
            break;
        }
        case TCommandKind::ToolButton: {
            // A tool button's row must name one of the two bars, because the bar is used below
            // without a check.
            auto* button = new QToolButton(bar);
            button->setObjectName(name);
            const int size = bar == FUi->SimpleToolBar ? SimpleButton : AdvancedButton;
            button->setMinimumSize(size, size);
            button->setIconSize(bar->iconSize());
            button->setAutoRaise(true);
            // The default action gives the button its icon, text and hint and is triggered by its
            // click, so ConnectBodies need not connect such a button.
            if (QAction* action = Action(command.Target)) {
                button->setDefaultAction(action);
            }
            // Comes after setDefaultAction, which takes over the action's icon and would replace a
            // picture set before it.
            if (!command.Picture.empty()) {
                button->setIcon(Picture(command.Picture));
            }
            if (QMenu* popup = FindIn(FMenus, command.Popup)) {
                button->setMenu(popup);
                button->setPopupMode(command.PopupMode == TButtonPopup::Instant ? QToolButton::InstantPopup
                                                                                 : QToolButton::MenuButtonPopup);
            }
            FButtons.emplace(command.Name, button);
            // A widget in a tool bar is shown and hidden through the action that addWidget
            // returns, not through the widget. That is why the button and its item are kept in two
            // maps.
            FBarItems.emplace(command.Name, bar->addWidget(button));
            break;
        }
        }
    }
    FMenus.erase("MainMenu");
    // Without this the setChecked calls in UpdateViewChecks would have no effect.
    Action("ASimpleView")->setCheckable(true);
    Action("AAdvancedView")->setCheckable(true);
}

void TMainWindow::ConnectBodies()
{
    // Bodies for the wired actions that have no calculator, window or invoice kind. A new one of
    // that sort needs an entry here under exactly its row's name.
    const std::map<std::string_view, std::function<void()>> bodies{
        {"ASimpleView", [this] { SwitchView(0); }},
        {"AAdvancedView", [this] { SwitchView(1); }},
        {"ALogout", [this] { Logout(); }},
        {"AExit", [this] { close(); }},
        {"AHelp", [this] { OpenHelp(); }},
        {"ANewFiscalReceipt", [this] { InvoiceWindows().NewFiscalReceipt(*this); }},
    };
    for (const TCommand& command : MainCommands()) {
        // Place rows are left out by their kind, though they share an action's name: connecting
        // them too would run the body twice for one click.
        if (command.Kind != TCommandKind::Action || !command.Wired) {
            continue;
        }
        std::function<void()> body;
        // The first match decides: calculator, then window, then invoice kind, then the named
        // bodies.
        if (command.Calculator != 0) {
            body = [kind = static_cast<TCalcType>(command.Calculator)] { RunCalc(kind); };
        } else if (!command.Window.empty()) {
            body = [this, window = command.Window, argument = command.WindowArgument] {
                FRegistry->Open(window, argument);
            };
        } else if (command.InvoiceKind != 0) {
            body = [this, kind = command.InvoiceKind, duplicate = command.Duplicate] { NewInvoiceOfKind(kind, duplicate); };
        } else if (const auto found = bodies.find(command.Name); found != bodies.end()) {
            body = found->second;
        } else {
            // The constructor calls this method, so a row without a body shows up as soon as the
            // window is made and not at the first click.
            throw std::logic_error("The main window's action " + std::string(command.Name) + " has no body.");
        }
        // The body is captured by value because the local variable is gone when the click comes.
        connect(Action(command.Name), &QAction::triggered, this, [body] { RunCommand(body); });
    }
    // A click beside the arrow makes an invoice of the settings' default kind.
    for (const char* name : {"TBNewInvoice", "TBNewInvoice2"}) {
        // These buttons have no default action, so their own click is connected. The settings'
        // kind is read at each click, so a changed default applies at once.
        connect(ToolButton(name), &QToolButton::clicked, this,
                [this] { RunCommand([this] { NewInvoiceOfKind(static_cast<std::uint32_t>(FSettings.InvoiceType), false); }); });
    }
}

QIcon TMainWindow::Picture(std::string_view name) const
{
    // The name becomes a path in the program's resources: orders gives
    // :/mainwindow/icons/orders.png.
    const QPixmap picture(QStringLiteral(":/mainwindow/icons/%1.png").arg(ToQString(name)));
    QIcon icon(picture);
    // With a pixmap of its own for the disabled state, Qt does not derive one from the style.
    icon.addPixmap(Dimmed(picture), QIcon::Disabled);
    return icon;
}

// Gives nullptr for an unknown name. Calls with a fixed name that use the result unchecked rely on
// the table having that row.
QAction* TMainWindow::Action(std::string_view name) const
{
    return FindIn(FActions, name);
}

QMenu* TMainWindow::Menu(std::string_view name) const
{
    return FindIn(FMenus, name);
}

QToolButton* TMainWindow::ToolButton(std::string_view name) const
{
    return FindIn(FButtons, name);
}

QAction* TMainWindow::ToolBarItem(std::string_view name) const
{
    return FindIn(FBarItems, name);
}

void TMainWindow::OnShellLoaded()
{
    // The window-text pass gave the commands their texts by name; an open menu's entries are
    // picked by their letters as well.
    for (QAction* top : FUi->MainMenu->actions()) {
        // ALogout and AExit stand in the menu bar without a menu, so there is nothing to go
        // through for them.
        if (top->menu() != nullptr) {
            GiveMenuMnemonics(*top->menu());
        }
    }
    // The login status is composed from a translated text, so it has to be made again in the new
    // language.
    RefreshState();
}

void TMainWindow::RefreshState()
{
    const std::optional<Clientcommons::TSessionUser> user = FConnection.User();
    // The label is emptied when nobody is logged in.
    FStatus->setText(user ? ToQString(GTL_LngStr(Section, "LoginStatus",
                                                 GTL_StrArgsA(TMainWindowRules::UserName(user), FConnection.ServerHost()), 2))
                          : QString());
    const std::vector<TCommand>& table = MainCommands();
    // The states are matched to the rows by index, so States has to return one for each row of the
    // table and in its order.
    const std::vector<TCommandState> states = TMainWindowRules::States(user, FSettings.InvoiceType);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TCommand& command = table[i];
        const TCommandState& state = states[i];
        switch (command.Kind) {
        case TCommandKind::Menu:
            // Menus are hidden by their state, while the actions below are only disabled and stay
            // in view.
            Menu(command.Name)->menuAction()->setVisible(state.Shown);
            break;
        case TCommandKind::Action:
            Action(command.Name)->setEnabled(state.Enabled);
            // The shortcut comes from the state, not from the row, so the rules decide whether it
            // applies now; an empty text removes it.
            Action(command.Name)->setShortcut(QKeySequence(ToQString(state.Shortcut)));
            break;
        case TCommandKind::ToolButton:
            ToolButton(command.Name)->setEnabled(state.Enabled);
            ToolBarItem(command.Name)->setVisible(state.Shown);
            break;
        case TCommandKind::Separator:
            // Unnamed separators and those in menus are not in the map and are left as they are.
            if (QAction* item = ToolBarItem(command.Name)) {
                item->setVisible(state.Shown);
            }
            break;
        case TCommandKind::Popup:
        case TCommandKind::ToolBar:
        case TCommandKind::Place:
            break;
        }
    }
    // Has to follow the loop, which has just enabled the KSeF actions by the user's rights alone.
    RefreshKsefActions();
    setWindowTitle(ToQString(MyApp().GetShortName()));
    // Comes last because the menus now shown decide the size the window needs.
    FitToView();
}

TMainKsef& TMainWindow::Ksef()
{
    // The lambdas read the members when they are called, so values set later still count. Without
    // a store for the settings, saving counts as done.
    if (FKsef == nullptr) {
        // The owner sets the INI file and the settings' store after the window is made.
        FKsef = std::make_unique<TMainKsef>(
            FConnection, FSettings, [this] { return KsefIniFile; },
            [this](std::string& error) { return !SaveCustomSettings || SaveCustomSettings(error); },
            [this] { RefreshKsefActions(); });
    }
    return *FKsef;
}

void TMainWindow::RefreshKsefActions()
{
    const TMainKsef::TActionStates states = Ksef().ActionStates();
    const std::pair<const char*, bool> actions[] = {
        {"ANewKsef2Auth", states.NewAuth},
        {"ARestoreKsef2Auth", states.RestoreAuth},
        {"AWipeKsef2Auth", states.WipeAuth},
        {"ARevokeKsef2Auth", states.RevokeAuth},
    };
    for (const auto& [name, allowed] : actions) {
        // Only switches off: the session's state must not enable an action that the user's rights
        // forbid. Enabling is left to RefreshState.
        if (QAction* action = Action(name); action != nullptr && !allowed) {
            action->setEnabled(false);
        }
    }
}

void TMainWindow::DbClientLoggedIn()
{
    const TWaitCursor wait;
    // The settings are loaded first because the view's mode, the next step, is read from them.
    // RefreshState ends the sequence and sees the new user, settings and texts.
    if (LoadSessionSettings) {
        LoadSessionSettings();
    }
    FWindows.SetMode(TMainWindowRules::ModeOfView(FSettings.View));
    GTL_UpdateAll();
    RefreshState();
}

// Mode 0 is the simple view, the small tool bar with no MDI area; mode 1 is the advanced one, with
// its own tool bar and the area for child windows.
void TMainWindow::Arrange(int mode)
{
    FUi->MdiArea->setVisible(mode == 1);
    FUi->SimpleToolBar->setVisible(mode == 0);
    FUi->AdvancedToolBar->setVisible(mode == 1);
    if (mode == 0) {
        // A small window of the tool bar alone, fixed, in the middle of the desktop.
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        SetMaximizeButton(false);
        FitToView();
        // Done after FitToView, since the centre depends on the window's final size.
        move(CenteredOnDesktop(screen()->availableGeometry(), frameGeometry().size()));
    } else {
        SetMaximizeButton(true);
        // Lifts the simple view's fixed size before the window is maximised; with it the window
        // could not grow.
        FitToView();
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    UpdateViewChecks();
}

void TMainWindow::FitToView()
{
    // The menus shown decide the menu bar's width: neither it nor the tool bar is ever cut.
    setMinimumSize(0, 0);
    // Undoes an earlier setFixedSize, which set both limits; otherwise the size of the simple view
    // would hold on in the advanced one.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (FWindows.Mode() == 0) {
        setFixedSize(sizeHint());
    } else {
        const QSize bar = FUi->AdvancedToolBar->sizeHint();
        // The wider of the two bars sets the minimum width, and four tool bar heights the minimum
        // height. With a tool bar of 900 by 60 and a menu bar 1000 wide, it is 1000 by 240.
        setMinimumSize(std::max(bar.width(), menuBar()->sizeHint().width()), 4 * bar.height());
    }
}

void TMainWindow::SetMaximizeButton(bool on)
{
    // Returns early when nothing would change, because setting the flag hides a visible window and
    // makes it flicker.
    if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint) == on) {
        return;
    }
    // Read before the flag is set, as the window is hidden afterwards and isVisible would give
    // false.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowMaximizeButtonHint, on);
    if (shown) {
        show(); // changing the flags hid the window
    }
}

void TMainWindow::UpdateViewChecks()
{
    Action("ASimpleView")->setChecked(FWindows.Mode() == 0);
    Action("AAdvancedView")->setChecked(FWindows.Mode() == 1);
}

void TMainWindow::SwitchView(int mode)
{
    UpdateViewChecks(); // the click ticked the action whatever the answer
    // Choosing the current view again ends here without a question, as the mode is compared first.
    if (FWindows.Mode() == mode ||
        MsgBox(GTL_LngStr(Section, mode == 0 ? "SimpleViewPrompt" : "AdvancedViewPrompt"),
               MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    // A window busy with a batch keeps the view; so does the setting.
    if (!FWindows.SetMode(mode)) {
        return;
    }
    // Written only after the switch has succeeded. A failed store is reported, but the new view
    // stays for this session.
    FSettings.View = static_cast<unsigned>(mode);
    std::string error;
    if (SaveCustomSettings && !SaveCustomSettings(error)) {
        WarnMsg(GTL_LngStr(Section, "ErrorSaveCustomSettings", error));
    }
}

// Called through the handler set in the constructor. Only a failure is shown; without a store
// nothing happens.
void TMainWindow::ReportFormatChanged()
{
    std::string error;
    if (SaveCustomSettings && !SaveCustomSettings(error)) {
        WarnMsg(GTL_LngStr(Section, "ErrorSaveCustomSettings", error));
    }
}

void TMainWindow::CloseChildWindows()
{
    // A child that closes leaves the area's list: ask each of a copy.
    const QList<QMdiSubWindow*> children = FUi->MdiArea->subWindowList();
    for (QMdiSubWindow* child : children) {
        child->close();
    }
}

// Hides the window instead of closing it, so closeEvent and its ConfirmExit question are not run.
void TMainWindow::CloseWithoutQuestions()
{
    CloseChildWindows();
    hide();
}

void TMainWindow::Logout()
{
    // Asked before anything is closed, so a refusal leaves the windows as they are. Without the
    // callback the logout goes ahead.
    if (ConfirmLogout && !ConfirmLogout()) {
        return;
    }
    CloseChildWindows();
    // Nothing of the previous user stays: neither a child that refused nor a kept modal window,
    // nor a password he typed to sign or send.
    Clientcommons::RememberedSecrets().ForgetAll();
    FWindows.DestroyAllWindows();
    // subWindowList returns a list by value that lasts for the whole loop, so deleting the
    // children does not disturb it.
    for (QMdiSubWindow* child : FUi->MdiArea->subWindowList()) {
        delete child;
    }
    RefreshState();
    if (LoginAgain) {
        // DbClientLoggedIn follows at once to load the new user's settings, view and rights.
        // Without LoginAgain the window stays in its state after the logout.
        LoginAgain();
        DbClientLoggedIn();
    }
}

void TMainWindow::OpenHelp()
{
    // The help changes no hint's setting: nothing to store.
    ShowHintOnce(*this, [](THTMLTipWnd& tip) {
        ShowHelp(tip);
        return false;
    });
}

void TMainWindow::RegisterOwnWindows()
{
    using TContext = TWindowRegistry::TContext;
    // The first lambda makes the window and the second opens it. The texts are set at each
    // opening, not in the first lambda, so a kept window gets the current language.
    FRegistry->Register(
        "AboutWnd", TWindowLifetime::Kept, [](TContext& c) { return new TAboutWnd(&c.Owner); },
        [](QWidget& about, int) {
            GTL_UpdateMe(static_cast<TAboutWnd&>(about));
            static_cast<TAboutWnd&>(about).exec();
        });
    FRegistry->Register("HistoryWnd", TWindowLifetime::Child, [](TContext& c) { return new THistoryWnd(c.Connection); });
    FRegistry->Register("InvoicesListWnd", TWindowLifetime::Child, [this](TContext& c) {
        // Runs when the list is opened, not at registration, so SaveCustomSettings is copied with
        // the value it has then.
        auto* list = new Clientinvoicelists::TInvoicesListWnd(c.Connection, c.Settings);
        list->SaveCustomSettings = SaveCustomSettings;
        InvoiceWindows().Bind(*list);
        // A goods dispatched note drawn from a listed sale document opens in its own window.
        list->DrawDispatchedNote = [this](const Gxdataspace::TSaleDocument& sale, QWidget& caller) {
            return Clientwarehouse::DrawDispatchedNote(
                FRegistry->Kept<Clientwarehouse::TInventoryDocumentBaseWnd>("GoodsDispatchedNoteWnd"), sale, caller);
        };
        // A document's order opens in the order window; once saved, an open orders list shows it.
        list->OpenOrder = [this](std::uint32_t orderId, QWidget& caller) {
            // When the order was not saved there is nothing new to show, and the caller gets false
            // without a refresh.
            if (!FRegistry->Kept<Clientwarehouse::TOrderWnd>("OrderWnd").EditObject(caller, orderId))
                return false;
            for (TListWindow* window : FWindows.Windows()) {
                if (auto* orders = dynamic_cast<Clientwarehouse::TOrdersListWnd*>(window))
                    orders->RefreshList();
            }
            return true;
        };
        return list;
    });
    // The saved fiscal receipts open in the fiscal receipt window; their invoices in the invoice windows.
    FRegistry->Register("FiscalReceiptsListWnd", TWindowLifetime::Child, [this](TContext& c) {
        // Uses the receipt window of InvoiceWindows(), so a receipt opened from the list and a new
        // one share the same window.
        auto* list = new Clientinvoicelists::TFiscalReceiptsListWnd(c.Connection, c.Settings,
                                                                    InvoiceWindows().FiscalReceiptWindow());
        InvoiceWindows().Bind(*list);
        list->InvoiceDrawn = [this](std::uint32_t kind, std::uint32_t id) { SaleDocumentStored(kind, id); };
        return list;
    });
    // The saved payment documents open in the cash slip window; their invoices in the invoice windows.
    FRegistry->Register("SlipsListWnd", TWindowLifetime::Child, [this](TContext& c) {
        auto* list = new Clientinvoicelists::TSlipsListWnd(c.Connection, c.Settings);
        // Maps three document kinds to two windows: a remittance to its own, cash received and
        // cash paid out to the shared one. Other kinds give nullptr, on which the callbacks below
        // return no editor or the id 0.
        const auto windowOfKind = [this](std::uint32_t kind) -> Clientaccountingdocs::TBasePaymentDocWnd* {
            if (kind == Gxdataspace::KindRemittance) {
                return &FRegistry->Kept<Clientaccountingdocs::TBasePaymentDocWnd>("RemittanceWnd");
            }
            if (kind != Gxdataspace::KindCashReceived && kind != Gxdataspace::KindCashPaidOut) {
                return nullptr;
            }
            return &FRegistry->Kept<Clientaccountingdocs::TBasePaymentDocWnd>("PaymentReceiptWnd");
        };
        list->EditorOfKind = [windowOfKind](std::uint32_t kind) -> TObjectEditor* { return windowOfKind(kind); };
        list->NewDocument = [windowOfKind](std::uint32_t& kind) {
            Clientaccountingdocs::TBasePaymentDocWnd* window = windowOfKind(kind);
            return window != nullptr ? Clientaccountingdocs::NewPaymentDocument(*window, kind) : 0u;
        };
        list->EditCopy = [windowOfKind](Gxdataspace::TPaymentDocument& copy) {
            Clientaccountingdocs::TBasePaymentDocWnd* window = windowOfKind(copy.Header<"document_type">().GetValue());
            return window != nullptr ? Clientaccountingdocs::EditNewPaymentDocument(*window, copy) : 0u;
        };
        list->OpenParent = [this](std::uint32_t parentLink, QWidget& caller) {
            InvoiceWindows().EditLinkedParent(parentLink, caller);
        };
        return list;
    });
    // The argument is the scope: 0 global, 1 the user's own, 2 this computer's.
    FRegistry->Register(
        "AppSettingsWnd", TWindowLifetime::Kept,
        [](TContext& c) { return new Clientsettings::TAppSettingsWnd(c.Connection, &c.Owner); },
        [this](QWidget& settings, int scope) {
            // Without a place to load and store the settings the dialog is not opened at all.
            if (SettingsHomes == nullptr) {
                return;
            }
            ShowHintOnce(*this, [this](THTMLTipWnd& tip) { return ShowSettingsHint(tip, FSettings.SettingsHint); });
            Clientsettings::EditSettings(static_cast<Clientsettings::TAppSettingsWnd&>(settings),
                                             static_cast<Clientsettings::TSettingsScope>(scope), FSettings,
                                             *SettingsHomes);
            // The user's own settings reach the live ones without a load; saved PDFs follow them.
            TObjectBaseWnd::SetAutoOpenPDF(FSettings.AutoOpenPDF);
            RefreshState();
        });
}

void TMainWindow::RegisterInvoiceDocumentWindows()
{
    TDocumentWindows& documents = FRegistry->Documents();
    const auto editInvoice = [this](Datacore::TBasicDataObject& document, Clientcommons::TEditMode mode,
                                    QWidget& caller) { return InvoiceWindows().EditNewOver(document, mode, caller); };
    // The same function serves each type of invoice, as EditNewOver gets the document itself. The
    // fiscal receipt has a separate editor row and is registered after the loop.
    for (const TInvoiceEditorRow& row : InvoiceEditors()) {
        documents.Register(row.objectType, editInvoice);
    }
    documents.Register(FiscalReceiptEditor().objectType, editInvoice);
    documents.SetCorrectedTypeQuestion([this] { return InvoiceWindows().ChooseCorrectedKind(); });
}

void TMainWindow::ShowHintOnce(QWidget& caller, const std::function<bool(THTMLTipWnd& tip)>& show)
{
    // Made on first use and then reused for the other hints.
    if (FHintWnd == nullptr)
        FHintWnd = std::make_unique<THTMLTipWnd>(this);
    // Its destructor ends the pop-up on each way out, also when show throws.
    struct TPopupScope
    {
        THTMLTipWnd& Tip;
        ~TPopupScope() { Tip.UninitializeDynamicPopup(); }
    } scope{*FHintWnd};
    FHintWnd->InitializeDynamicPopup(&caller);
    std::string ignored;
    // This method does not remember what has been shown: the show function decides by its setting
    // and returns true when that has to be stored. A failed store is ignored, so a hint can't
    // bring up an error message.
    if (show(*FHintWnd) && SaveCustomSettings)
        SaveCustomSettings(ignored);
}

bool TMainWindow::EditCompanySettings(Clientsettings::TSettingsPageKind page, const QString& lead)
{
    if (SettingsHomes == nullptr) {
        return false;
    }
    // The same kept dialog serves the settings menu, so the page and lead set here would turn up
    // there too if forget did not reset them on leaving.
    auto& dialog = FRegistry->Kept<Clientsettings::TAppSettingsWnd>("AppSettingsWnd");
    dialog.FirstPage = page;
    dialog.SetLead(lead);
    struct TForget
    {
        Clientsettings::TAppSettingsWnd& dialog;
        ~TForget()
        {
            dialog.FirstPage.reset();
            dialog.SetLead({});
        }
    } forget{dialog};
    // The state is refreshed whether or not the user stored anything; the result tells the caller
    // which it was.
    const bool stored = Clientsettings::EditSettings(dialog, Clientsettings::TSettingsScope::Global,
                                                         FSettings, *SettingsHomes);
    RefreshState();
    return stored;
}

void TMainWindow::LeadThroughFirstSetUp()
{
    const std::optional<Clientcommons::TSessionUser> user = FConnection.User();
    const std::vector<Clientsettings::TSettingsPageKind> pages =
        FirstSetUpPages(user && user->Privileges == 1, FSettings);
    for (std::size_t at = 0; at < pages.size(); ++at) {
        // The lead's text depends on the page's position in the list. The first page that isn't
        // stored ends the tour, so with three pages and the second cancelled the third is not
        // shown.
        if (!EditCompanySettings(pages[at], ToQString(GTL_LngStr(Section, FirstSetUpLeadKey(pages, at))))) {
            return;
        }
    }
}

TInvoiceWindows& TMainWindow::InvoiceWindows()
{
    // Made on first use because the product and customer windows come from the registry and have
    // to be registered by then. Later calls return the same object.
    if (FInvoiceWindows == nullptr) {
        FInvoiceWindows = std::make_unique<TInvoiceWindows>(
            FConnection, FSettings, FRegistry->Kept<Clientdictionaries::TProductWnd>("ProductWnd"),
            FRegistry->Kept<Clientdictionaries::TCustomerWnd>("CustomerWnd"),
            FRegistry->Kept<Clientdictionaries::TCustomersListViewWnd>("CustomersListViewWnd"), *this);
        FInvoiceWindows->SetEditCompanySeller(
            [this] { return EditCompanySettings(Clientsettings::TSettingsPageKind::Seller); });
        // A saved invoice changes stock levels and customers' balances, and may make a KP or a
        // transfer form. The simple view queries a list again whenever it shows it.
        FInvoiceWindows->SetKsefCommands(&Ksef());
        FInvoiceWindows->SetRefreshLists([this] {
            if (FWindows.Mode() != 1) {
                return;
            }
            for (const char* name : {"CustomersListWnd", "ProductsListWnd", "SlipsListWnd"}) {
                // A list that isn't open gives a null pointer, which dynamic_cast passes on, so
                // only open lists are refreshed.
                if (auto* objects = dynamic_cast<TObjectListWindow*>(FRegistry->Shown(name))) {
                    objects->RefreshList();
                }
            }
        });
        FInvoiceWindows->SetShowPayments([this](Gxdataspace::TBasicInvoice& document, Clientsales::TInvoiceBaseWnd& host) {
            return FRegistry->Kept<Clientsales::TInvoicePaymentsWnd>("InvoicePaymentsWnd").ShowPayments(document, host, host);
        });
        // The goods dispatched notes of fiscal receipts open in the note's window.
        FInvoiceWindows->SetDrawDispatchedNote([this](const Gxdataspace::TSaleDocument& sale, QWidget& caller) {
            return Clientwarehouse::DrawDispatchedNote(
                FRegistry->Kept<Clientwarehouse::TInventoryDocumentBaseWnd>("GoodsDispatchedNoteWnd"), sale, caller);
        });
    }
    return *FInvoiceWindows;
}

void TMainWindow::NewInvoiceOfKind(std::uint32_t kind, bool duplicate)
{
    Gxdataspace::TDocumentType made = kind;
    const std::uint32_t id = InvoiceWindows().NewInvoice(made, duplicate, *this);
    if (id != 0) {
        // Passes on made, not kind, so that a kind changed by NewInvoice reaches the list. An id
        // of 0 means nothing was stored.
        SaleDocumentStored(made, id);
    }
}

void TMainWindow::SaleDocumentStored(std::uint32_t kind, std::uint32_t id)
{
    // In the simple view a list runs its query each time it shows.
    if (FWindows.Mode() != 1) {
        return;
    }
    // Fiscal receipts have their own list, which is queried again as a whole; for other documents
    // the invoices list is given the kind and the id.
    if (kind == Gxdataspace::TFiscalReceipt::Kind) {
        if (auto* receipts = dynamic_cast<TObjectListWindow*>(FRegistry->Shown("FiscalReceiptsListWnd"))) {
            receipts->RefreshList();
        }
    } else if (auto* list = dynamic_cast<Clientinvoicelists::TInvoicesListWnd*>(FRegistry->Shown("InvoicesListWnd"))) {
        list->DocumentCreated(kind, id);
    }
}

void TMainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Qt sends this event both when the window becomes active and when it stops being so; only the
    // first case goes on.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) {
        return;
    }
    RefreshState();
    if (FFirstActivation) {
        FFirstActivation = false;
        // A user who stays in the advanced view has seen it: its hint is not shown again.
        QTimer::singleShot(250, this, [this] {
            if (FWindows.Mode() == 1) {
                FSettings.GUIHint = false;
            }
        });
    }
}

void TMainWindow::closeEvent(QCloseEvent* event)
{
    {
        // The inner block ends the wait cursor before ConfirmExit can ask its question. The child
        // windows are closed first, so they are gone even if the user then decides to stay.
        const TWaitCursor wait;
        CloseChildWindows();
    }
    if (ConfirmExit && !ConfirmExit()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace Velmocommons
