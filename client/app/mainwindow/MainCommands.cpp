/*
 * Builds the main window's command table as one flat vector of rows, which the window turns into
 * menus, tool bars and actions. Small helpers each make one kind of row; BuildTable lists them in
 * an order that matters, since a row names its parent, target or pop-up by text and the window
 * resolves those names in one pass from front to back. The invoice kinds' rows are generated from
 * the client kind table, and a last pass gives the actions that open a registered window its name
 * and argument. The table is built on the first request and shared afterwards.
 */
#include "client/app/mainwindow/MainCommands.h"

#include "client/app/mainwindow/InvoiceWindows.h"
#include "client/commons/kinds/ClientKindTable.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <algorithm>

namespace Velmocommons {

namespace {

using Clientcommons::TButtonPopup;
using Clientcommons::TCommand;
using K = Clientcommons::TCommandKind;
using R = Clientcommons::TRight;
using Kind = Protocol::TDocumentKind;
using std::string_view;

// The right is the menu's own and is not written into its entries: MMInvoices asks for
// R::Invoicing, MMNewInvoice inside it is left at Anyone, and the actions below name R::Invoicing
// again.
TCommand Menu(string_view name, string_view parent, R right = R::Anyone)
{
    // Designated initialisers have to follow the order of TCommand's fields; a field left out
    // keeps its default, so a menu's row is not wired to anything.
    return {.Kind = K::Menu, .Name = name, .Parent = parent, .Right = right};
}

// With sameAs the pop-up takes over the entries of that menu as they stand when its row is
// reached, so the menu and its entries have to come earlier. Without it the pop-up starts empty
// and is filled by Place and Sep rows that name it as their parent.
TCommand Popup(string_view name, string_view sameAs = {})
{
    return {.Kind = K::Popup, .Name = name, .Parent = {}, .Target = sameAs};
}

// The row creates no tool bar: the two bars come from the window's form, and BuildCommands
// recognises them by the parent's name. A third bar would need a change there as well.
TCommand Bar(string_view name)
{
    return {.Kind = K::ToolBar, .Name = name, .Parent = {}};
}

// An action's row, without a body: Run and the invoice kinds' rows wire it.
TCommand Act(string_view name, string_view parent, R right = R::Anyone, string_view shortcut = {},
             string_view picture = {})
{
    // Wired keeps its default here. An action left so still gets its menu entry, but ConnectBodies
    // connects nothing to it.
    return {.Kind = K::Action, .Name = name, .Parent = parent, .Shortcut = shortcut, .Picture = picture,
            .Right = right};
}

// An action with a body.
TCommand Run(string_view name, string_view parent, string_view shortcut = {}, string_view picture = {},
             R right = R::Anyone)
{
    // The parameters are in another order than Act's: the right comes last here and third there.
    TCommand command = Act(name, parent, right, shortcut, picture);
    // A wired action must end up with a calculator, a window, an invoice kind or an entry among
    // ConnectBodies' named bodies. With none of them ConnectBodies throws while the main window is
    // being made.
    command.Wired = true;
    return command;
}

// The kind is the number that ConnectBodies casts to TCalcType. Zero means no calculator there, so
// it can't be passed here. For example, AVat carries 19, and its click calls RunCalc with the
// value 19.
TCommand Calc(string_view name, string_view parent, int kind)
{
    TCommand command = Run(name, parent);
    command.Calculator = kind;
    return command;
}

// Shows an existing action a second time, in another menu. Name and target are the same text, so
// the table holds two rows called ANewDraft, for instance, and code that looks for the action
// itself has to check the row's kind too.
TCommand Place(string_view name, string_view parent)
{
    return {.Kind = K::Place, .Name = name, .Parent = parent, .Target = name};
}

// Only a named separator on a tool bar can be hidden later, because RefreshState finds it by its
// name. The unnamed ones stay visible whatever right they carry.
TCommand Sep(string_view parent, string_view name = {}, R right = R::Anyone)
{
    return {.Kind = K::Separator, .Name = name, .Parent = parent, .Right = right};
}

// A tool button that runs its action.
TCommand Button(string_view name, string_view bar, string_view action, R right = R::Anyone)
{
    // The action's right is not copied: TBOrders is made with Anyone although AOrders asks for
    // R::Orders. Picture stays empty too, as the button shows its action's icon.
    return {.Kind = K::ToolButton, .Name = name, .Parent = bar, .Right = right, .Wired = true, .Target = action};
}

// A tool button with a drop-down: the arrow opens it (the button runs action, or nothing yet
// without one), or the whole button does. Without an action its hint is its own text.
TCommand DropDown(string_view name, string_view bar, string_view action, string_view popup, TButtonPopup mode,
                  string_view picture, R right, bool wired)
{
    // The pop-up is looked up when the button is made, so its row has to precede the button's. An
    // empty action is allowed and leaves the button without a default action.
    return {.Kind = K::ToolButton, .Name = name, .Parent = bar, .Picture = picture, .Right = right,
            .Wired = wired, .Target = action, .Popup = popup, .PopupMode = mode};
}

// The invoice kinds in the order of their menus, a separator between the groups; the new and the
// duplicate commands are the kinds' rows'.
void AddInvoiceKinds(std::vector<TCommand>& table, string_view parent, bool duplicates)
{
    // Made on the first call and used by both, so the new and the duplicate menus can't differ in
    // their kinds or order. Ten kinds in four groups give ten actions and three separators for
    // each menu.
    static const std::vector<std::vector<Kind>> groups = {
        {Kind::Vat, Kind::VatMp, Kind::VatRr, Kind::Margin, Kind::Receipt},
        {Kind::CorrectingInvoice, Kind::CorrectingNote},
        {Kind::DailyReport, Kind::Internal},
        {Kind::ProForma},
    };
    for (const std::vector<Kind>& group : groups) {
        // Compares addresses, so the loop has to take the groups by reference: a copy would never
        // be the first element, and the menu would begin with a separator.
        if (&group != &groups.front()) {
            table.push_back(Sep(parent));
        }
        for (const Kind kind : group) {
            const Clientcommons::TClientKindRow& row = Clientcommons::ClientKindRow(kind);
            // The kind's row supplies both names, and the flag picks one. The action asks for
            // R::Invoicing itself, since the menus around it carry Anyone.
            TCommand command = Act(duplicates ? row.DuplicateAction.Text : row.NewAction.Text, parent, R::Invoicing);
            const std::uint32_t code = Protocol::Code(kind);
            // A kind without an invoice window keeps its entry in the menu but gets no body, and
            // ConnectBodies passes over it instead of throwing.
            command.Wired = TInvoiceWindows::HasWindowForKind(code);
            // ConnectBodies hands the code and the duplicate flag to NewInvoiceOfKind. It reads
            // zero as no invoice kind, so a wired row needs a code other than zero.
            command.InvoiceKind = code;
            command.Duplicate = duplicates;
            table.push_back(command);
        }
    }
}

// The registered windows the actions open, with what they tell them: the products list's stock
// scope, the settings' scope (0 global, 1 the user's own, 2 this computer's), a new cash slip's kind.
void OpenWindows(std::vector<TCommand>& table)
{
    // Argument falls back to 0 for a window that needs none, such as AboutWnd. An entry that
    // relies on the zero, such as AGlobalSettings, writes it out.
    struct TOpening
    {
        string_view Action, Window;
        int Argument = 0;
    };
    // The array is constexpr and its entries are braced, so an argument has to be a constant that
    // fits an int; otherwise it does not compile.
    static constexpr TOpening openings[] = {
        {"AAbout", "AboutWnd"},
        {"AHistory", "HistoryWnd"},
        {"AInvoiceList", "InvoicesListWnd"},
        {"ACustomerAssistants", "CustomerAssistantsListWnd"},
        {"AProductList", "ProductsListWnd", 1},
        {"AStockProductsList", "ProductsListWnd", 2},
        {"ACurrencies", "CurrenciesListWnd"},
        {"ARecipientList", "CustomersListWnd"},
        {"AGlobalSettings", "AppSettingsWnd", 0},
        {"AUserSettings", "AppSettingsWnd", 1},
        {"AComputerSettings", "AppSettingsWnd", 2},
        // The administrator's shortcut to the settings: the global ones.
        {"ASettings", "AppSettingsWnd", 0},
        {"AUsers", "UsersListWnd"},
        {"ACurrentSessions", "CurrentSessionsListWnd"},
        {"ANewKP", "PaymentReceiptWnd", Protocol::Code(Kind::IncomingPaymentReceipt)},
        {"ANewKW", "PaymentReceiptWnd", Protocol::Code(Kind::OutgoingPaymentReceipt)},
        {"ANewRemittanceForm", "RemittanceWnd", Protocol::Code(Kind::RemittanceForm)},
        {"ASlipList", "SlipsListWnd"},
        {"AFiscalReceiptList", "FiscalReceiptsListWnd"},
        {"ASalesRegister", "NewSalesRegisterWnd"},
        {"AJpkFa", "JpkRunsWnd", 1},
        {"AJpkV7", "JpkRunsWnd", 2},
        // The KSeF authorisation's window; the argument is the command (TKsefAuthCommand).
        {"ANewKsef2Auth", "Ksef2NewServerSideSessionWnd", 0},
        {"ARestoreKsef2Auth", "Ksef2NewServerSideSessionWnd", 1},
        {"AWipeKsef2Auth", "Ksef2NewServerSideSessionWnd", 2},
        {"ARevokeKsef2Auth", "Ksef2NewServerSideSessionWnd", 3},
        {"AKsef2InvoicesMetadata", "Ksef2InvoicesMetadataWnd"},
        // A new goods note's kind.
        {"ANewGDN", "GoodsDispatchedNoteWnd", Protocol::Code(Kind::GoodsDispatchedNote)},
        {"ANewGDNCrt", "GoodsDispatchedNoteWnd", Protocol::Code(Kind::GoodsDispatchedCorrection)},
        {"ANewGRN", "GoodsReceivedNoteWnd", Protocol::Code(Kind::GoodsReceivedNote)},
        {"ANewGRNCrt", "GoodsReceivedNoteWnd", Protocol::Code(Kind::GoodsReceivedCorrection)},
        {"AInventoryDocumentsList", "InventoryDocumentsListWnd"},
        // A new reminder's or demand's kind.
        {"ANewReminder", "ReminderWnd", Protocol::Code(Kind::Reminder)},
        {"ANewDemand", "ReminderWnd", Protocol::Code(Kind::Demand)},
        {"AReminders", "RemindersListWnd"},
        // A new interest note and the saved ones.
        {"ANewInterestNote", "InterestNoteWnd"},
        {"AInterestNotes", "InterestNotesListWnd"},
        // A new accounting note.
        {"ANewAccountingNote", "AccountingNoteWnd"},
        {"AAccountingNotesList", "AccountingNotesListWnd"},
        // A new order's status: draft, estimate, offer, order.
        {"ANewDraft", "OrderWnd", 1},
        {"ANewEstimate", "OrderWnd", 2},
        {"ANewOffer", "OrderWnd", 4},
        {"ANewOrder", "OrderWnd", 8},
        {"AStockTaking", "StockTakingsListWnd"},
        {"AOrders", "OrdersListWnd"},
        // A new order of the status the settings name.
        {"ANewOrderLike", "OrderWnd", 0},
        // The cyclic invoices' list, which makes and opens the cycles.
        {"ACyclicInvoices", "InvoiceCyclesListWnd"},
        // The price lists.
        {"APriceLists", "PriceListsListWnd"},
        // The CSV data exchange.
        {"AExchange", "CsvWndEx"},
        // The saved supplies, which make and open the supplies.
        {"ASuppliesList", "SuppliesListWnd"},
    };
    // The entries are matched by name over the whole table. An entry whose action has no row is
    // passed over silently, and of two entries for one action the later would win.
    for (TCommand& command : table) {
        for (const TOpening& opening : openings) {
            // The kind is checked as well because Place rows share their action's name: ANewDraft
            // has an action's row and a place's row, and only the first may get OrderWnd and its
            // argument 1.
            if (command.Kind == K::Action && command.Name == opening.Action) {
                // Its window is the action's body.
                command.Wired = true;
                // ConnectBodies tests the window before the invoice kind and the named bodies, so
                // an entry here takes precedence over both.
                command.Window = opening.Window;
                command.WindowArgument = opening.Argument;
            }
        }
    }
}

// A row's position has two uses: the main window resolves names only against earlier rows, and
// RefreshState pairs each row with the state at the same index. Entries also appear in their menu
// or tool bar in this order.
std::vector<TCommand> BuildTable()
{
    std::vector<TCommand> t;
    // Appends copies at the end, so the blocks below keep the order in which they are written.
    const auto add = [&t](std::initializer_list<TCommand> rows) { t.insert(t.end(), rows); };

    // MainMenu has no row of its own: BuildCommands knows that name and puts such rows straight
    // into the window's menu bar. That is also why ALogout and AExit stand there as plain actions
    // between the menus.
    add({
        Menu("MMOrders", "MainMenu", R::Orders),
        Menu("MMInvoices", "MainMenu", R::Invoicing),
        Menu("MMInventory", "MainMenu", R::Inventory),
        Menu("MMAccountance", "MainMenu", R::Accountance),
        Menu("MMPayments", "MainMenu", R::Vindication),
        Menu("MMDictionaries", "MainMenu"),
        Menu("MMCalcs", "MainMenu"),
        Menu("MMAdministration", "MainMenu"),
        Menu("MMView", "MainMenu"),
        Run("ALogout", "MainMenu"),
        Run("AExit", "MainMenu", "Ctrl+Q"),
        Menu("MMHelp", "MainMenu"),

        Run("ANewDraft", "MMOrders", {}, {}, R::Orders),
        Run("ANewEstimate", "MMOrders", {}, {}, R::Orders),
        Run("ANewOffer", "MMOrders", {}, {}, R::Orders),
        Run("ANewOrder", "MMOrders", {}, {}, R::Orders),
        Sep("MMOrders"),
        Run("AOrders", "MMOrders", {}, "orders", R::Orders),
        // The tool bars' new order of the kind the settings name.
        Run("ANewOrderLike", {}, {}, "neworder", R::Orders),

        Menu("MMNewInvoice", "MMInvoices"),
    });
    // These rows have to follow MMNewInvoice, their parent, and precede popInvoices, which copies
    // that menu's thirteen entries, separators included.
    AddInvoiceKinds(t, "MMNewInvoice", false);
    // The menu's row is added on its own so that the generated rows can follow it. No pop-up
    // copies this menu.
    add({Menu("MMNewDuplicate", "MMInvoices")});
    AddInvoiceKinds(t, "MMNewDuplicate", true);
    // A row with an empty parent, such as ASettings, appears in no menu. The window still owns the
    // action, so its Ctrl+U works. The pop-ups stand at the end because the actions and menus they
    // refer to have to exist by then.
    add({
        Menu("MMNewSlip", "MMInvoices"),
        Run("ANewKP", "MMNewSlip", {}, {}, R::Invoicing),
        Run("ANewKW", "MMNewSlip", {}, {}, R::Invoicing),
        Run("ANewRemittanceForm", "MMNewSlip", {}, {}, R::Invoicing),
        Run("ANewFiscalReceipt", "MMInvoices", {}, "fiscalreceipt", R::Invoicing),
        Sep("MMInvoices"),
        Run("AInvoiceList", "MMInvoices", "Ctrl+L", "invoices", R::Invoicing),
        Run("ASlipList", "MMInvoices", "Ctrl+D", {}, R::Invoicing),
        Run("AFiscalReceiptList", "MMInvoices", {}, {}, R::Invoicing),
        Sep("MMInvoices"),
        Run("ACyclicInvoices", "MMInvoices", {}, {}, R::Invoicing),
        Sep("MMInvoices"),
        Menu("MMKsef", "MMInvoices"),
        Run("ANewKsef2Auth", "MMKsef", {}, {}, R::Invoicing),
        Run("ARestoreKsef2Auth", "MMKsef", {}, {}, R::Invoicing),
        Sep("MMKsef"),
        Run("AWipeKsef2Auth", "MMKsef", {}, {}, R::Invoicing),
        Run("ARevokeKsef2Auth", "MMKsef", {}, {}, R::Invoicing),
        Sep("MMKsef"),
        Run("AKsef2InvoicesMetadata", "MMKsef", {}, {}, R::Invoicing),

        Run("AStockProductsList", "MMInventory", "Ctrl+M", {}, R::Inventory),
        Run("AStockTaking", "MMInventory", {}, {}, R::Inventory),
        Sep("MMInventory"),
        Menu("MMNewInventoryDocument", "MMInventory"),
        Run("ANewGDN", "MMNewInventoryDocument", {}, {}, R::Inventory),
        Run("ANewGDNCrt", "MMNewInventoryDocument", {}, {}, R::Inventory),
        Run("ANewGRN", "MMNewInventoryDocument", {}, {}, R::Inventory),
        Run("ANewGRNCrt", "MMNewInventoryDocument", {}, {}, R::Inventory),
        Run("AInventoryDocumentsList", "MMInventory", "Ctrl+G", "inventory", R::Inventory),
        Sep("MMInventory"),
        Run("ASuppliesList", "MMInventory"),

        Run("ASalesRegister", "MMAccountance", {}, {}, R::Accountance),
        Menu("MMJpk", "MMAccountance", R::Accountance),
        Run("AJpkFa", "MMJpk", {}, {}, R::Accountance),
        Run("AJpkV7", "MMJpk", {}, {}, R::Accountance),
        Sep("MMAccountance"),
        Run("ANewAccountingNote", "MMAccountance", {}, {}, R::Accountance),
        Run("AAccountingNotesList", "MMAccountance", {}, "accountingnotes", R::Accountance),

        Menu("MMNewPaymentDocument", "MMPayments"),
        Run("ANewReminder", "MMNewPaymentDocument", {}, {}, R::Vindication),
        Run("ANewDemand", "MMNewPaymentDocument", {}, {}, R::Vindication),
        Sep("MMNewPaymentDocument"),
        Run("ANewInterestNote", "MMNewPaymentDocument", {}, {}, R::Vindication),
        Sep("MMPayments"),
        Run("AReminders", "MMPayments", "Ctrl+T", "reminders", R::Vindication),
        Run("AInterestNotes", "MMPayments", "Ctrl+N", "interestnotes", R::Vindication),

        Run("ARecipientList", "MMDictionaries", "Ctrl+K", "customers", R::AnyDepartment),
        Run("AProductList", "MMDictionaries", "Ctrl+P", "products", R::ProductDepartments),
        Run("ACurrencies", "MMDictionaries", "Ctrl+W"),
        Sep("MMDictionaries"),
        Run("APriceLists", "MMDictionaries", {}, {}, R::ProductDepartments),

        Calc("ACCSalary", "MMCalcs", 2),
        Calc("ALCSalary", "MMCalcs", 1),
        Sep("MMCalcs"),
        Calc("ACInterest", "MMCalcs", 4),
        Calc("ATInterest", "MMCalcs", 3),
        Calc("AMInterest", "MMCalcs", 11),
        Calc("ANInterest", "MMCalcs", 12),
        Sep("MMCalcs"),
        Calc("ADepreciation", "MMCalcs", 5),
        Calc("ACurrenciesCalc", "MMCalcs", 7),
        Calc("AMileage", "MMCalcs", 8),
        Sep("MMCalcs"),
        Calc("AVat", "MMCalcs", 19),
        Sep("MMCalcs"),
        Calc("AVerifier", "MMCalcs", 6),
        Calc("AViesVerifier", "MMCalcs", 14),

        Run("AUsers", "MMAdministration", {}, {}, R::Administrator),
        Run("ACustomerAssistants", "MMAdministration", {}, {}, R::Administrator),
        Run("AHistory", "MMAdministration", {}, {}, R::Administrator),
        Run("ACurrentSessions", "MMAdministration", {}, {}, R::Administrator),
        Sep("MMAdministration"),
        Run("AExchange", "MMAdministration", {}, {}, R::Administrator),
        Sep("MMAdministration"),
        Menu("MMSettings", "MMAdministration"),
        Run("AGlobalSettings", "MMSettings", {}, {}, R::Administrator),
        Run("AUserSettings", "MMSettings"),
        Run("AComputerSettings", "MMSettings"),
        Run("ASettings", {}, "Ctrl+U", {}, R::Administrator),

        Run("ASimpleView", "MMView"),
        Run("AAdvancedView", "MMView"),
        Sep("MMView"),

        Run("AHelp", "MMHelp", "F1"),
        Sep("MMHelp"),
        Run("AAbout", "MMHelp", {}, "about"),

        Popup("popInvoices", "MMNewInvoice"),
        Popup("popOrders"),
        Place("ANewDraft", "popOrders"),
        Place("ANewEstimate", "popOrders"),
        Place("ANewOffer", "popOrders"),
        Place("ANewOrder", "popOrders"),
        Popup("popKsef", "MMKsef"),
        Popup("popJpk", "MMJpk"),
        Popup("popSettingsMenu", "MMSettings"),
        Popup("popCalcs"),
        Place("ACCSalary", "popCalcs"),
        Place("ALCSalary", "popCalcs"),
        Sep("popCalcs"),
        Place("ATInterest", "popCalcs"),
        Place("ACInterest", "popCalcs"),
        Place("AMInterest", "popCalcs"),
        Place("ANInterest", "popCalcs"),
        Sep("popCalcs"),
        Place("ADepreciation", "popCalcs"),
        Place("ACurrenciesCalc", "popCalcs"),
        Place("AMileage", "popCalcs"),
        Sep("popCalcs"),
        Place("AVat", "popCalcs"),
        Sep("popCalcs"),
        Place("AVerifier", "popCalcs"),
        Place("AViesVerifier", "popCalcs"),
    });

    // The two tool bars; the simple one has the large pictures.
    const auto newOrder = [](string_view name, string_view bar) {
        // The picture is empty because ANewOrderLike brings its own, neworder. A click on the
        // button runs that action, and the arrow opens popOrders.
        return DropDown(name, bar, "ANewOrderLike", "popOrders", TButtonPopup::ArrowOnly, {}, R::Orders, true);
    };
    const auto newInvoice = [](string_view name, string_view bar) {
        // There is no action, so the button needs its own picture and ConnectBodies connects its
        // click, looking for exactly TBNewInvoice and TBNewInvoice2. A button under another name
        // would only have a working arrow.
        return DropDown(name, bar, {}, "popInvoices", TButtonPopup::ArrowOnly, "newinvoice", R::Invoicing, true);
    };
    const auto ksef = [](string_view name, string_view bar) {
        // Instant makes the whole button open the menu, so no action and no click handler are
        // needed.
        return DropDown(name, bar, {}, "popKsef", TButtonPopup::Instant, "ksef", R::Invoicing, true);
    };
    const auto settings = [](string_view name, string_view bar) {
        // Anyone may open the menu although AGlobalSettings in it is for administrators: the
        // pop-up shows the same action as the menu bar, with the same enabled state.
        return DropDown(name, bar, {}, "popSettingsMenu", TButtonPopup::Instant, "settings", R::Anyone, true);
    };
    // Names must differ between the two bars, hence the 2 at the end of the second bar's buttons:
    // the window keeps both bars' buttons in one map by name, where a repeated name would leave
    // the later button out.
    add({
        Bar("SimpleToolBar"),
        newOrder("TBNewOrder", "SimpleToolBar"),
        Button("TBOrders", "SimpleToolBar", "AOrders"),
        Sep("SimpleToolBar"),
        newInvoice("TBNewInvoice", "SimpleToolBar"),
        Button("TBIssuedInvoices", "SimpleToolBar", "AInvoiceList"),
        Button("TBNewFiscalReceipt", "SimpleToolBar", "ANewFiscalReceipt"),
        ksef("TBKsef", "SimpleToolBar"),
        Sep("SimpleToolBar"),
        Button("TBCustomers", "SimpleToolBar", "ARecipientList"),
        Button("TBProducts", "SimpleToolBar", "AProductList"),
        Button("TBInventoryDocuments", "SimpleToolBar", "AInventoryDocumentsList"),
        Sep("SimpleToolBar"),
        settings("TBSettings", "SimpleToolBar"),
        Button("TBHelp", "SimpleToolBar", "AAbout"),

        Bar("AdvancedToolBar"),
        newOrder("TBNewOrder2", "AdvancedToolBar"),
        Button("TBOrders2", "AdvancedToolBar", "AOrders"),
        Sep("AdvancedToolBar"),
        newInvoice("TBNewInvoice2", "AdvancedToolBar"),
        Button("TBIssuedInvoices2", "AdvancedToolBar", "AInvoiceList"),
        Button("TBNewFiscalReceipt2", "AdvancedToolBar", "ANewFiscalReceipt"),
        ksef("TBKsef2", "AdvancedToolBar"),
        Sep("AdvancedToolBar"),
        Button("TBAccountingNotes2", "AdvancedToolBar", "AAccountingNotesList", R::NotAdministrator),
        DropDown("TBJpk", "AdvancedToolBar", {}, "popJpk", TButtonPopup::Instant, "jpk", R::Accountance, true),
        Sep("AdvancedToolBar", "TBAccountanceSeparator2", R::NotAdministrator),
        Button("TBReminders2", "AdvancedToolBar", "AReminders"),
        Button("TBInterestNotes2", "AdvancedToolBar", "AInterestNotes"),
        Button("TBCustomers2", "AdvancedToolBar", "ARecipientList"),
        Sep("AdvancedToolBar"),
        Button("TBProducts2", "AdvancedToolBar", "AProductList"),
        Button("TBInventoryDocuments2", "AdvancedToolBar", "AInventoryDocumentsList"),
        Sep("AdvancedToolBar"),
        settings("TBSettings2", "AdvancedToolBar"),
        Button("TBHelp2", "AdvancedToolBar", "AAbout"),
        Sep("AdvancedToolBar"),
        DropDown("TBCalcs2", "AdvancedToolBar", {}, "popCalcs", TButtonPopup::Instant, "calculators", R::Anyone, true),
    });
    // Has to run after the last action is added, since it changes only rows that are already in
    // the table. Actions such as AAbout have no body until then.
    OpenWindows(t);
    return t;
}

} // namespace

const std::vector<TCommand>& MainCommands()
{
    // The initialisation runs once, on the first call, even with several threads. The table is
    // const and lives until the program ends, so references to its rows may be kept.
    static const std::vector<TCommand> table = BuildTable();
    return table;
}

const TCommand* FindMainCommand(std::string_view name)
{
    // The search gets the shared table by reference, not a temporary copy, so a pointer into it
    // stays good after the call.
    return FindCommand(MainCommands(), name);
}

} // namespace Velmocommons
