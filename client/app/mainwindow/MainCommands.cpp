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

TCommand Menu(string_view name, string_view parent, string_view polish, string_view english, R right = R::Anyone)
{
    return {.Kind = K::Menu, .Name = name, .Parent = parent, .Polish = polish, .English = english, .Right = right};
}

TCommand Popup(string_view name, string_view sameAs = {})
{
    return {.Kind = K::Popup, .Name = name, .Parent = {}, .Target = sameAs};
}

TCommand Bar(string_view name)
{
    return {.Kind = K::ToolBar, .Name = name, .Parent = {}};
}

// An action's row, without a body: Run and the invoice kinds' rows wire it.
TCommand Act(string_view name, string_view parent, string_view polish, string_view english, R right = R::Anyone,
             string_view shortcut = {}, string_view picture = {})
{
    return {.Kind = K::Action, .Name = name, .Parent = parent, .Polish = polish, .English = english,
            .Shortcut = shortcut, .Picture = picture, .Right = right};
}

// An action with a body.
TCommand Run(string_view name, string_view parent, string_view polish, string_view english,
             string_view shortcut = {}, string_view picture = {}, R right = R::Anyone)
{
    TCommand command = Act(name, parent, polish, english, right, shortcut, picture);
    command.Wired = true;
    return command;
}

TCommand Calc(string_view name, string_view parent, string_view polish, string_view english, int kind)
{
    TCommand command = Run(name, parent, polish, english);
    command.Calculator = kind;
    return command;
}

TCommand Place(string_view name, string_view parent)
{
    return {.Kind = K::Place, .Name = name, .Parent = parent, .Target = name};
}

TCommand Sep(string_view parent, string_view name = {}, R right = R::Anyone)
{
    return {.Kind = K::Separator, .Name = name, .Parent = parent, .Right = right};
}

// A tool button that runs its action.
TCommand Button(string_view name, string_view bar, string_view action, R right = R::Anyone)
{
    return {.Kind = K::ToolButton, .Name = name, .Parent = bar, .Right = right, .Wired = true, .Target = action};
}

// A tool button with a drop-down: the arrow opens it (the button runs action, or nothing yet
// without one), or the whole button does. The captions are its hint.
TCommand DropDown(string_view name, string_view bar, string_view polish, string_view english, string_view action,
                  string_view popup, TButtonPopup mode, string_view picture, R right, bool wired)
{
    return {.Kind = K::ToolButton, .Name = name, .Parent = bar, .Polish = polish, .English = english,
            .Picture = picture, .Right = right, .Wired = wired, .Target = action, .Popup = popup, .PopupMode = mode};
}

// The invoice kinds, new (the kind's command of the kinds' table) and duplicate, in the order of
// their menus; a row without a duplicate is a separator.
void AddInvoiceKinds(std::vector<TCommand>& table, string_view parent, bool duplicates)
{
    struct TKind
    {
        Kind DocumentKind{};
        string_view Duplicate, Polish, English;
    };
    static constexpr TKind kinds[] = {
        {Kind::Vat, "ADuplicateVAT", "Faktura VAT", "VAT invoice"},
        {Kind::VatMp, "ADuplicateVATMP", "Faktura VAT MP", "VAT MP invoice"},
        {Kind::VatRr, "ADuplicateVATRR", "Faktura VAT RR", "VAT RR invoice"},
        {Kind::Margin, "ADuplicateMargin", "Faktura VAT marża", "Margin invoice"},
        {Kind::Receipt, "ADuplicateReceipt", "Rachunek", "Receipt"},
        {},
        {Kind::CorrectingInvoice, "ADuplicateCrt", "Faktura korygująca", "Correcting invoice"},
        {Kind::CorrectingNote, "ADuplicateNote", "Nota korygująca", "Correcting note"},
        {},
        {Kind::DailyReport, "ADuplicateDaily", "Raport dzienny", "Daily report"},
        {Kind::Internal, "ADuplicateInternal", "Faktura wewnętrzna", "Internal invoice"},
        {},
        {Kind::ProForma, "ADuplicateProForma", "Faktura pro forma", "Pro forma"},
    };
    for (const TKind& kind : kinds) {
        if (kind.Duplicate.empty()) {
            table.push_back(Sep(parent));
            continue;
        }
        const string_view newAction = Clientcommons::ClientKindRow(kind.DocumentKind).NewAction.Text;
        TCommand command = Act(duplicates ? kind.Duplicate : newAction, parent, kind.Polish, kind.English, R::Invoicing);
        const std::uint32_t code = Protocol::Code(kind.DocumentKind);
        command.Wired = TInvoiceWindows::HasWindowForKind(code);
        command.InvoiceKind = code;
        command.Duplicate = duplicates;
        table.push_back(command);
    }
}

// The registered windows the actions open, with what they tell them: the products list's stock
// scope, the settings' scope (0 global, 1 the user's own, 2 this computer's), a new cash slip's kind.
void OpenWindows(std::vector<TCommand>& table)
{
    struct TOpening
    {
        string_view Action, Window;
        int Argument = 0;
    };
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
    for (TCommand& command : table) {
        for (const TOpening& opening : openings) {
            if (command.Kind == K::Action && command.Name == opening.Action) {
                // Its window is the action's body.
                command.Wired = true;
                command.Window = opening.Window;
                command.WindowArgument = opening.Argument;
            }
        }
    }
}

std::vector<TCommand> BuildTable()
{
    std::vector<TCommand> t;
    const auto add = [&t](std::initializer_list<TCommand> rows) { t.insert(t.end(), rows); };

    add({
        Menu("MMOrders", "MainMenu", "&Zamówienia", "&Orders", R::Orders),
        Menu("MMInvoices", "MainMenu", "&Fakturowanie", "&Invoicing", R::Invoicing),
        Menu("MMInventory", "MainMenu", "&Magazyn", "Inve&ntory", R::Inventory),
        Menu("MMAccountance", "MainMenu", "&Księgowość", "&Accountance", R::Accountance),
        Menu("MMPayments", "MainMenu", "&Windykacja", "&Vindication", R::Vindication),
        Menu("MMDictionaries", "MainMenu", "&Słowniki", "&Dictionaries"),
        Menu("MMCalcs", "MainMenu", "K&alkulatory", "&Calculators"),
        Menu("MMAdministration", "MainMenu", "A&dministracja", "Ad&ministration"),
        Menu("MMView", "MainMenu", "W&idok", "Vi&ew"),
        Run("ALogout", "MainMenu", "Wy&loguj", "&Logout"),
        Run("AExit", "MainMenu", "Zak&ończ", "E&xit", "Ctrl+Q"),
        Menu("MMHelp", "MainMenu", "&Pomoc", "&Help"),

        Run("ANewDraft", "MMOrders", "Nowy projekt zamówienia...", "New order's draft...", {}, {}, R::Orders),
        Run("ANewEstimate", "MMOrders", "Nowy kosztorys...", "New estimate...", {}, {}, R::Orders),
        Run("ANewOffer", "MMOrders", "Nowa oferta...", "New offer...", {}, {}, R::Orders),
        Run("ANewOrder", "MMOrders", "Nowe zamówienie...", "New order...", {}, {}, R::Orders),
        Sep("MMOrders"),
        Run("AOrders", "MMOrders", "Zapisane zamówienia i oferty...", "Saved orders && offers...", {}, "orders",
            R::Orders),
        // The tool bars' new order of the kind the settings name.
        Run("ANewOrderLike", {}, "Nowe zamówienie", "New order", {}, "neworder", R::Orders),

        Menu("MMNewInvoice", "MMInvoices", "&Nowa faktura", "&New invoice"),
    });
    AddInvoiceKinds(t, "MMNewInvoice", false);
    add({Menu("MMNewDuplicate", "MMInvoices", "Nowy &duplikat", "New &duplicate")});
    AddInvoiceKinds(t, "MMNewDuplicate", true);
    add({
        Menu("MMNewSlip", "MMInvoices", "Nowy dokument &kasowy", "New &payment document"),
        Run("ANewKP", "MMNewSlip", "KP - dowód wpłaty", "Payment receipt (incoming)", {}, {}, R::Invoicing),
        Run("ANewKW", "MMNewSlip", "KW - dowód wypłaty", "Payment receipt (outgoing)", {}, {}, R::Invoicing),
        Run("ANewRemittanceForm", "MMNewSlip", "Polecenie przelewu", "Remittance form", {}, {}, R::Invoicing),
        Run("ANewFiscalReceipt", "MMInvoices", "Nowy paragon fiskalny...", "New fiscal receipt...", {}, "fiscalreceipt",
            R::Invoicing),
        Sep("MMInvoices"),
        Run("AInvoiceList", "MMInvoices", "Zapisane faktury...", "Saved invoices...", "Ctrl+L", "invoices",
            R::Invoicing),
        Run("ASlipList", "MMInvoices", "Zapisane dokumenty kasowe...", "Saved payment documents...", "Ctrl+D", {},
            R::Invoicing),
        Run("AFiscalReceiptList", "MMInvoices", "Zapisane paragony fiskalne...", "Saved fiscal receipts...", {}, {},
            R::Invoicing),
        Sep("MMInvoices"),
        Run("ACyclicInvoices", "MMInvoices", "Faktury cykliczne...", "Cyclic invoices...", {}, {}, R::Invoicing),
        Sep("MMInvoices"),
        Menu("MMKsef", "MMInvoices", "KS&eF", "KS&eF"),
        Run("ANewKsef2Auth", "MMKsef", "Nowe uwierzytelnienie...", "Make new authentication...", {}, {}, R::Invoicing),
        Run("ARestoreKsef2Auth", "MMKsef", "Przywróć zapisane uwierzytelnienie...", "Restore saved authentication...", {},
            {}, R::Invoicing),
        Sep("MMKsef"),
        Run("AWipeKsef2Auth", "MMKsef", "Usuń dane uwierzytelnienia", "Clear authentication data", {}, {}, R::Invoicing),
        Run("ARevokeKsef2Auth", "MMKsef", "Unieważnij uwierzytelnienie", "Revoke authentication", {}, {}, R::Invoicing),
        Sep("MMKsef"),
        Run("AKsef2InvoicesMetadata", "MMKsef", "Faktury wysłane i odebrane...", "Sent and received invoices...", {}, {},
            R::Invoicing),

        Run("AStockProductsList", "MMInventory", "Zapisane towary...", "Saved products...", "Ctrl+M", {}, R::Inventory),
        Run("AStockTaking", "MMInventory", "Inwentaryzacja...", "Stocktaking...", {}, {}, R::Inventory),
        Sep("MMInventory"),
        Menu("MMNewInventoryDocument", "MMInventory", "&Nowy dokument magazynowy", "&New inventory document"),
        Run("ANewGDN", "MMNewInventoryDocument", "WZ...", "GDN...", {}, {}, R::Inventory),
        Run("ANewGDNCrt", "MMNewInventoryDocument", "Korekta WZ...", "GDN correction...", {}, {}, R::Inventory),
        Run("ANewGRN", "MMNewInventoryDocument", "PZ...", "GRN...", {}, {}, R::Inventory),
        Run("ANewGRNCrt", "MMNewInventoryDocument", "Korekta PZ...", "GRN correction...", {}, {}, R::Inventory),
        Run("AInventoryDocumentsList", "MMInventory", "Zapisane dokumenty magazynowe...", "Saved inventory documents...",
            "Ctrl+G", "inventory", R::Inventory),
        Sep("MMInventory"),
        Run("ASuppliesList", "MMInventory", "Dostawy...", "Supplies..."),

        Run("ASalesRegister", "MMAccountance", "Rejestr sprzedaży VAT...", "VAT sales report...", {}, {}, R::Accountance),
        Menu("MMJpk", "MMAccountance", "&Jednolity Plik Kontrolny", "&Standard Audit File for Tax", R::Accountance),
        Run("AJpkFa", "MMJpk", "JPK-FA...", "JPK-FA...", {}, {}, R::Accountance),
        Run("AJpkV7", "MMJpk", "JPK-V7M/K...", "JPK-V7M/K...", {}, {}, R::Accountance),
        Sep("MMAccountance"),
        Run("ANewAccountingNote", "MMAccountance", "Nowa nota księgowa...", "New accounting note...", {}, {},
            R::Accountance),
        Run("AAccountingNotesList", "MMAccountance", "Zapisane noty księgowe...", "Saved accounting notes...", {},
            "accountingnotes", R::Accountance),

        Menu("MMNewPaymentDocument", "MMPayments", "&Nowy dokument", "&New document"),
        Run("ANewReminder", "MMNewPaymentDocument", "Przypomnienie o zapłacie...", "Payment reminder...", {}, {},
            R::Vindication),
        Run("ANewDemand", "MMNewPaymentDocument", "Wezwanie do zapłaty...", "Payment demand...", {}, {},
            R::Vindication),
        Sep("MMNewPaymentDocument"),
        Run("ANewInterestNote", "MMNewPaymentDocument", "Nota odsetkowa...", "Interest note...", {}, {},
            R::Vindication),
        Sep("MMPayments"),
        Run("AReminders", "MMPayments", "Zapisane przypomnienia i wezwania...", "Saved payment reminders and demands...",
            "Ctrl+T", "reminders", R::Vindication),
        Run("AInterestNotes", "MMPayments", "Zapisane noty odsetkowe...", "Saved interest notes...", "Ctrl+N",
            "interestnotes", R::Vindication),

        Run("ARecipientList", "MMDictionaries", "Zapisani kontrahenci...", "Saved customers...", "Ctrl+K", "customers",
            R::AnyDepartment),
        Run("AProductList", "MMDictionaries", "Zapisane towary...", "Saved products...", "Ctrl+P", "products",
            R::ProductDepartments),
        Run("ACurrencies", "MMDictionaries", "Waluty...", "Currencies...", "Ctrl+W"),
        Sep("MMDictionaries"),
        Run("APriceLists", "MMDictionaries", "Cenniki...", "Price lists...", {}, {}, R::ProductDepartments),

        Calc("ACCSalary", "MMCalcs", "Wynagrodzenia z umów cywilnoprawnych...", "Civil law wages...", 2),
        Calc("ALCSalary", "MMCalcs", "Wynagrodzenia ze stosunku pracy...", "Labour law wages...", 1),
        Sep("MMCalcs"),
        Calc("ACInterest", "MMCalcs", "Odsetki ustawowe...", "Statutory interest...", 4),
        Calc("ATInterest", "MMCalcs", "Odsetki podatkowe...", "Tax interest...", 3),
        Calc("AMInterest", "MMCalcs", "Odsetki handlowe...", "Commercial interest...", 11),
        Calc("ANInterest", "MMCalcs", "Odsetki umowne...", "Contract interest...", 12),
        Sep("MMCalcs"),
        Calc("ADepreciation", "MMCalcs", "Amortyzacja (PIT/CIT)...", "Depreciation (PIT/CIT)...", 5),
        Calc("ACurrenciesCalc", "MMCalcs", "Waluty...", "Currencies...", 7),
        Calc("AMileage", "MMCalcs", "Kilometrówka...", "Mileage allowance...", 8),
        Sep("MMCalcs"),
        Calc("AVat", "MMCalcs", "VAT netto-brutto...", "VAT net-gross...", 19),
        Sep("MMCalcs"),
        Calc("AVerifier", "MMCalcs", "Walidatory NIP/REGON/PESEL...", "NIP/REGON/PESEL validators...", 6),
        Calc("AViesVerifier", "MMCalcs", "Walidator VIES...", "VIES validator...", 14),

        Run("AUsers", "MMAdministration", "Użytkownicy...", "Users...", {}, {}, R::Administrator),
        Run("ACustomerAssistants", "MMAdministration", "Osoby prowadzące zamówienia...", "Orders leading persons...",
            {}, {}, R::Administrator),
        Run("AHistory", "MMAdministration", "Historia...", "History...", {}, {}, R::Administrator),
        Run("ACurrentSessions", "MMAdministration", "Bieżące sesje...", "Current sessions...", {}, {},
            R::Administrator),
        Sep("MMAdministration"),
        Run("AExchange", "MMAdministration", "Wymiana danych (CSV)...", "Data exchange (CSV)...", {}, {},
            R::Administrator),
        Sep("MMAdministration"),
        Menu("MMSettings", "MMAdministration", "&Ustawienia", "&Settings"),
        Run("AGlobalSettings", "MMSettings", "Ustawienia globalne...", "Global settings...", {}, {}, R::Administrator),
        Run("AUserSettings", "MMSettings", "Ustawienia użytkownika...", "User settings..."),
        Run("AComputerSettings", "MMSettings", "Ustawienia komputera...", "Computer settings..."),
        Run("ASettings", {}, "Ustawienia...", "Settings...", "Ctrl+U", {}, R::Administrator),

        Run("ASimpleView", "MMView", "Widok uproszczony", "Simple view"),
        Run("AAdvancedView", "MMView", "Widok rozszerzony", "Advanced view"),
        Sep("MMView"),

        Run("AHelp", "MMHelp", "Pomoc", "Help", "F1"),
        Sep("MMHelp"),
        Run("AAbout", "MMHelp", "O programie...", "About...", {}, "about"),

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
        return DropDown(name, bar, {}, {}, "ANewOrderLike", "popOrders", TButtonPopup::ArrowOnly, {}, R::Orders, true);
    };
    const auto newInvoice = [](string_view name, string_view bar) {
        return DropDown(name, bar, "Nowa faktura", "New invoice", {}, "popInvoices", TButtonPopup::ArrowOnly, "newinvoice", R::Invoicing, true);
    };
    const auto ksef = [](string_view name, string_view bar) {
        return DropDown(name, bar, "KSeF", "KSeF", {}, "popKsef", TButtonPopup::Instant, "ksef", R::Invoicing, true);
    };
    const auto settings = [](string_view name, string_view bar) {
        return DropDown(name, bar, "Ustawienia", "Settings", {}, "popSettingsMenu", TButtonPopup::Instant, "settings", R::Anyone, true);
    };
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
        DropDown("TBJpk", "AdvancedToolBar", "Jednolity Plik Kontrolny", "Standard Audit File for Tax", {}, "popJpk", TButtonPopup::Instant, "jpk", R::Accountance, true),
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
        DropDown("TBCalcs2", "AdvancedToolBar", "Kalkulatory", "Calculators", {}, "popCalcs", TButtonPopup::Instant, "calculators", R::Anyone, true),
    });
    OpenWindows(t);
    return t;
}

} // namespace

const std::vector<TCommand>& MainCommands()
{
    static const std::vector<TCommand> table = BuildTable();
    return table;
}

const TCommand* FindMainCommand(std::string_view name)
{
    return FindCommand(MainCommands(), name);
}

} // namespace Velmocommons
