// The main window's command table and its rules, without Qt widgets: rights by user, Ctrl+F by
// the default invoice kind, and the table's own consistency (names, parents, texts, accelerators).
#include "client/app/mainwindow/MainCommands.h"
#include "client/app/mainwindow/MainWindowRules.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/client/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace {

using Clientcommons::TCommand;
using Clientcommons::TCommandKind;
using Clientcommons::TSessionUser;
using namespace Velmocommons;

// TMainWindowRules::States gives one state per row of MainCommands(), in the same order, so index
// i pairs a state with its command. Place rows and nameless rows are left out, because a lookup by
// name could not tell them apart.
std::map<std::string, TCommandState> StatesByName(const std::optional<TSessionUser>& user, int invoiceKind = 1)
{
    const std::vector<TCommandState> states = TMainWindowRules::States(user, invoiceKind);
    std::map<std::string, TCommandState> byName;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const TCommand& command = MainCommands()[i];
        if (!command.Name.empty() && command.Kind != TCommandKind::Place) {
            // emplace keeps the first state if a name came twice;
            // DeclaresEveryNameOnceAndEachParentAndTargetBeforeItsUse below is what keeps the
            // names unique.
            byName.emplace(command.Name, states[i]);
        }
    }
    return byName;
}

TSessionUser Administrator()
{
    // No department is given on purpose: the administrator case still expects all the department
    // menus, so the rights have to come from Privileges alone.
    return {.Id = 1, .Login = "admin", .Name = "Administrator", .Privileges = 1};
}

// A user without privileges who belongs to exactly one department, so that a permitted command can
// be traced to that department or to no right at all.
TSessionUser DepartmentUser(Clientcommons::TDepartment department)
{
    return {.Id = 5,
            .Login = "clerk",
            .Name = "Jan Nowak",
            .Privileges = 0,
            .Actions = 2,
            .Departments = static_cast<int>(department)};
}

// One user and the full answer expected for him. Both sets are compared in both directions: a name
// left out of them must be hidden or forbidden, not merely unchecked.
struct TRightsCase
{
    std::string Who;
    // nullopt stands for nobody logged in.
    std::optional<TSessionUser> User;
    std::set<std::string> MenusShown; // of the five department menus
    // For the two tool bar items that the test body treats as shown only, being listed here means
    // visible, not permitted.
    std::set<std::string> Permitted;  // of the checked commands
};

const std::set<std::string> DepartmentMenus{"MMOrders", "MMInvoices", "MMInventory", "MMAccountance", "MMPayments",
                                            "MMJpk"};
// Each name must exist in the command table, because the test looks it up with at(), which throws
// for an unknown one. The set mixes actions with tool bar items (TB...).
const std::set<std::string> CheckedCommands{
    "AOrders",       "ANewOrder",         "ANewVAT",         "ADuplicateCrt",   "AInvoiceList",
    "ANewKP",        "AStockProductsList", "ANewGDN",        "AInventoryDocumentsList",
    "AReminders",    "ANewInterestNote",  "ASalesRegister",  "AJpkV7",          "AAccountingNotesList",
    "ARecipientList", "AProductList",     "APriceLists",     "ACurrencies",     "AUsers",
    "ACustomerAssistants", "AHistory",    "ACurrentSessions", "AExchange",      "AGlobalSettings",
    "ASettings",     "AUserSettings",     "TBNewOrder",      "TBNewInvoice",    "TBKsef2",
    "TBJpk",         "TBAccountingNotes2", "TBAccountanceSeparator2"};

class MainWindowRights : public testing::TestWithParam<TRightsCase>
{
};

TEST_P(MainWindowRights, ShowMenusAndPermitCommandsByTheUsersDepartments)
{
    const TRightsCase& c = GetParam();
    const auto states = StatesByName(c.User);
    for (const std::string& menu : DepartmentMenus) {
        // The count is 0 or 1, so the comparison fails both for a missing menu and for one shown
        // without the right: for "sales only", MMInvoices must be shown and MMOrders hidden.
        EXPECT_EQ(states.at(menu).Shown, c.MenusShown.count(menu) == 1) << c.Who << ": " << menu;
    }
    for (const std::string& name : CheckedCommands) {
        const TCommandState& state = states.at(name);
        // These two items are judged by their visibility, since their presence on the tool bar is
        // what changes with the user.
        const bool shownOnly = name == "TBAccountingNotes2" || name == "TBAccountanceSeparator2";
        const bool permitted = shownOnly ? state.Shown : state.Permitted;
        EXPECT_EQ(permitted, c.Permitted.count(name) == 1) << c.Who << ": " << name;
    }
    // These menus depend on no right: they are expected for every case, the one without a session
    // included.
    for (const std::string name : {"MMDictionaries", "MMCalcs", "MMAdministration", "MMView", "MMHelp"}) {
        EXPECT_TRUE(states.at(name).Shown) << c.Who << ": " << name;
    }
}

// The menus and the commands are listed apart because they do not follow each other: the sales
// user may use ANewKP although MMPayments stays hidden from him, and both department users keep
// the dictionaries' lists.
INSTANTIATE_TEST_SUITE_P(
    Users, MainWindowRights,
    testing::Values(
        TRightsCase{"administrator", Administrator(), DepartmentMenus,
                    [] {
                        // The administrator may use all the checked commands, but the accounting
                        // notes button and its separator are hidden from him, while the sales and
                        // the inventory user see them. The set is derived from CheckedCommands, so
                        // a command added there is expected for him at once.
                        std::set<std::string> all = CheckedCommands;
                        all.erase("TBAccountingNotes2");
                        all.erase("TBAccountanceSeparator2");
                        return all;
                    }()},
        TRightsCase{"sales only", DepartmentUser(Clientcommons::TDepartment::Invoicing), {"MMInvoices"},
                    {"ANewVAT", "ADuplicateCrt", "AInvoiceList", "ANewKP", "ARecipientList", "AProductList",
                     "APriceLists", "ACurrencies", "AUserSettings", "TBNewInvoice", "TBKsef2", "TBAccountingNotes2",
                     "TBAccountanceSeparator2"}},
        TRightsCase{"inventory only", DepartmentUser(Clientcommons::TDepartment::Inventory), {"MMInventory"},
                    {"AStockProductsList", "ANewGDN", "AInventoryDocumentsList", "ARecipientList", "AProductList",
                     "APriceLists", "ACurrencies", "AUserSettings", "TBAccountingNotes2", "TBAccountanceSeparator2"}},
        TRightsCase{"no session", std::nullopt, {}, {"ACurrencies", "AUserSettings"}}),
    [](const testing::TestParamInfo<TRightsCase>& param) {
        // GoogleTest takes only letters, digits and underscores in a test name, so the spaces go:
        // "sales only" becomes "salesonly".
        std::string name = param.param.Who;
        std::erase(name, ' ');
        return name;
    });

// Compares the whole set of enabled actions, so a command that gains a body or changes its right
// fails here until the list below follows. GoogleTest registers the parameterised suite under the
// prefix Users/, so this plain test does not clash with it.
TEST(MainWindowRights, EnableExactlyTheCommandsWithABodyThatTheUserMay)
{
    for (const auto& user : {std::optional<TSessionUser>(Administrator()),
                             std::optional<TSessionUser>(DepartmentUser(Clientcommons::TDepartment::Orders))}) {
        // The states are read by index here, not through StatesByName, because the row's Kind is
        // needed to leave out menus and tool bar items.
        const std::vector<TCommandState> states = TMainWindowRules::States(user, 1);
        std::set<std::string> enabled;
        for (std::size_t i = 0; i < states.size(); ++i) {
            const TCommand& command = MainCommands()[i];
            if (command.Kind == TCommandKind::Action && states[i].Enabled) {
                enabled.insert(std::string(command.Name));
            }
        }
        // What both users get without any department's right. The names added after this block and
        // before the check of Privileges are also expected for both.
        std::set<std::string> expected{"AAbout",  "AAdvancedView", "ACCSalary", "ACInterest", "ACurrencies", "ACurrenciesCalc",
                                       "ADepreciation", "AHelp", "ALCSalary", "ALogout", "AExit", "AMInterest",
                                       "AMileage", "ANInterest", "ASimpleView", "ATInterest", "AVat",
                                       "AVerifier", "AViesVerifier", "AProductList", "ARecipientList",
                                       "AUserSettings", "AComputerSettings"};
        // The orders department's new drafts, estimates, offers and orders.
        for (const char* order : {"ANewDraft", "ANewEstimate", "ANewOffer", "ANewOrder"}) {
            expected.insert(order);
        }
        // The orders department's saved orders and the tool bars' new order.
        expected.insert("AOrders");
        expected.insert("ANewOrderLike");
        // The price lists of every products department, and the supplies, which need no right.
        expected.insert("APriceLists");
        expected.insert("ASuppliesList");
        // The rest is for the administrator only; for the orders user each of these names must be
        // absent, which the comparison of whole sets checks too.
        if (user->Privileges == 1) {
            // The administrator's own commands, and the stock list of the inventory department.
            expected.insert("AHistory");
            expected.insert("AGlobalSettings");
            expected.insert("ASettings");
            expected.insert("ACustomerAssistants");
            expected.insert("AUsers");
            expected.insert("ACurrentSessions");
            expected.insert("AExchange");
            expected.insert("AStockProductsList");
            // The inventory department's new goods notes, their saved list and the stocktakings.
            for (const char* inventory : {"ANewGDN", "ANewGDNCrt", "ANewGRN", "ANewGRNCrt",
                                          "AInventoryDocumentsList", "AStockTaking"}) {
                expected.insert(inventory);
            }
            // The invoicing department's list and the invoice kinds that have their window.
            expected.insert("AInvoiceList");
            // The KSeF authorisation and the invoices KSeF holds, with the invoicing right.
            for (const char* ksef : {"ANewKsef2Auth", "ARestoreKsef2Auth", "AWipeKsef2Auth", "ARevokeKsef2Auth",
                                     "AKsef2InvoicesMetadata"}) {
                expected.insert(ksef);
            }
            for (const char* kind :
                 {"VAT", "VATMP", "Internal", "ProForma", "Crt", "Note", "Margin", "Receipt", "VATRR", "Daily"}) {
                // Each kind stands for two actions, a new invoice and a duplicate: "Crt" adds
                // ANewCrt and ADuplicateCrt, so the ten kinds add twenty names.
                expected.insert(std::string("ANew") + kind);
                expected.insert(std::string("ADuplicate") + kind);
            }
            // The accountance department's VAT sales register.
            expected.insert("ASalesRegister");
            // The accountance department's JPK files.
            expected.insert("AJpkFa");
            expected.insert("AJpkV7");
            // The accountance department's accounting notes.
            expected.insert("ANewAccountingNote");
            expected.insert("AAccountingNotesList");
            // The cash slips and the saved payment documents, with the invoicing right.
            for (const char* slips : {"ANewKP", "ANewKW", "ANewRemittanceForm", "ASlipList"}) {
                expected.insert(slips);
            }
            // The fiscal receipts and their list, with the invoicing right.
            expected.insert("ANewFiscalReceipt");
            expected.insert("AFiscalReceiptList");
            // The new reminders and demands, with the vindication right.
            expected.insert("ANewReminder");
            expected.insert("ANewDemand");
            expected.insert("AReminders");
            // The new and saved interest notes, with the vindication right.
            expected.insert("ANewInterestNote");
            expected.insert("AInterestNotes");
            // The cyclic invoices, with the invoicing right.
            expected.insert("ACyclicInvoices");
        }
        EXPECT_EQ(enabled, expected) << user->Login;
    }
}

// A default invoice kind and the one action that must then carry Ctrl+F.
struct TCtrlFCase
{
    int Kind;
    std::string Action; // empty: none of the six
};

class MainWindowCtrlF : public testing::TestWithParam<TCtrlFCase>
{
};

TEST_P(MainWindowCtrlF, GoesToTheNewInvoiceOfTheDefaultKindOnly)
{
    // The administrator is used so that a missing right cannot be the reason why an action has no
    // shortcut.
    const auto states = StatesByName(Administrator(), GetParam().Kind);
    std::set<std::string> withCtrlF;
    for (const auto& [name, state] : states) {
        if (state.Shortcut == "Ctrl+F") {
            // All holders are gathered, not just the expected one, so a second command with Ctrl+F
            // makes the sets differ.
            withCtrlF.insert(name);
        }
    }
    // An empty Action must give an empty set, not a set holding an empty name, hence the choice.
    // Kind 9 expects {"ANewMargin"}, kind 4 expects {}.
    EXPECT_EQ(withCtrlF, GetParam().Action.empty() ? std::set<std::string>{} : std::set<std::string>{GetParam().Action});
    // The same answer straight from the rule: its result is an empty name for a kind that has no
    // action here.
    EXPECT_EQ(TMainWindowRules::DefaultInvoiceAction(GetParam().Kind), GetParam().Action);
}

// Kinds 4, 5, 6 and 8 lie between kinds that have an action, and 0 lies below them; none of them
// may fall back to a neighbour's action.
INSTANTIATE_TEST_SUITE_P(InvoiceKinds, MainWindowCtrlF,
                         testing::Values(TCtrlFCase{1, "ANewVAT"}, TCtrlFCase{2, "ANewVATMP"},
                                         TCtrlFCase{3, "ANewVATRR"}, TCtrlFCase{7, "ANewReceipt"},
                                         TCtrlFCase{9, "ANewMargin"}, TCtrlFCase{10, "ANewDaily"},
                                         TCtrlFCase{4, ""}, TCtrlFCase{5, ""}, TCtrlFCase{6, ""},
                                         TCtrlFCase{8, ""}, TCtrlFCase{0, ""}));

TEST(MainCommandTable, DeclaresEveryNameOnceAndEachParentAndTargetBeforeItsUse)
{
    // The menu bar itself is no row of the table, yet rows name it as their parent, so it counts
    // as declared from the start.
    std::set<std::string_view> declared{"MainMenu"};
    std::set<std::string_view> menus{"MainMenu"};
    for (const TCommand& command : MainCommands()) {
        SCOPED_TRACE(std::string(command.Name));
        if (!command.Parent.empty()) {
            // The references are checked before the row's own name is inserted, so a row can refer
            // neither to itself nor to a later row. The order matters to whoever builds the window
            // in one pass over the table.
            EXPECT_TRUE(declared.count(command.Parent) == 1) << "parent " << command.Parent;
        }
        if (!command.Target.empty()) {
            EXPECT_TRUE(declared.count(command.Target) == 1) << "target " << command.Target;
        }
        if (!command.Popup.empty()) {
            EXPECT_TRUE(declared.count(command.Popup) == 1) << "pop-up " << command.Popup;
        }
        // Such rows declare nothing: their references are checked above, but their names stay out
        // of the set and may repeat.
        if (command.Kind == TCommandKind::Place || command.Name.empty()) {
            continue;
        }
        EXPECT_TRUE(declared.insert(command.Name).second) << "declared twice";
        // Compares addresses, not contents: the lookup has to return the very row of the one
        // lasting table, so pointers to rows can be kept and compared.
        EXPECT_EQ(FindMainCommand(command.Name), &command);
    }
    EXPECT_EQ(FindMainCommand("ANoSuchAction"), nullptr);
}

// The text of a command in the active language's shell; none for a row without one of its own.
std::optional<std::string> TextOf(const TCommand& command)
{
    return GTL_FindText(MainWindowSection, command.Name);
}

class MainCommandTexts : public testing::Test
{
protected:
    // The active language is shared by the whole test program, so it is put back to 0 even when a
    // test stops at an ASSERT while language 1 is on.
    void TearDown() override { GuiTest::UseClientLanguages(0); }
};

// Every menu and action has its text in both shells, and every drop-down without an action its
// hint; the code holds none.
TEST_F(MainCommandTexts, EveryCommandHasItsTextInBothShells)
{
    for (const int language : {0, 1}) {
        GuiTest::UseClientLanguages(language);
        int texts = 0;
        for (const TCommand& command : MainCommands()) {
            SCOPED_TRACE(std::string(command.Name) + " in language " + std::to_string(language));
            switch (command.Kind) {
            case TCommandKind::Menu:
            case TCommandKind::Action: {
                const std::optional<std::string> text = TextOf(command);
                // Must be an ASSERT, as the lines below dereference the text.
                ASSERT_TRUE(text.has_value());
                EXPECT_FALSE(text->empty());
                // A leading '@' marks a text that is only a hint, which a menu or an action must
                // not have.
                EXPECT_FALSE(text->starts_with('@'));
                ++texts;
                break;
            }
            case TCommandKind::ToolButton:
                if (command.Target.empty()) {
                    const std::optional<std::string> hint = TextOf(command);
                    ASSERT_TRUE(hint.has_value());
                    // The size check refuses a lone '@', a hint without words.
                    EXPECT_TRUE(hint->size() > 1 && hint->starts_with('@')) << *hint;
                    ++texts;
                } else {
                    // A second text here could drift away from that of the action which the button
                    // stands for.
                    EXPECT_FALSE(TextOf(command).has_value()) << "its action gives its text";
                }
                break;
            case TCommandKind::Popup:
            case TCommandKind::ToolBar:
            case TCommandKind::Place:
            case TCommandKind::Separator:
                break;
            }
        }
        // Counted anew for each language: menus, actions and the tool buttons without a target.
        // One more action makes it 115 in both passes, and the number has to be raised with it.
        EXPECT_EQ(texts, 114);
    }
}

TEST_F(MainCommandTexts, GiveTheMenuBarOneAltAcceleratorPerMenuInEachLanguage)
{
    for (const int language : {0, 1}) {
        GuiTest::UseClientLanguages(language);
        std::set<char> letters;
        int menus = 0;
        for (const TCommand& command : MainCommands()) {
            // Only rows placed directly on the menu bar share one set of Alt letters.
            if (command.Parent != "MainMenu") {
                continue;
            }
            ++menus;
            const std::string caption = TextOf(command).value_or("");
            const std::size_t amp = caption.find('&');
            ASSERT_NE(amp, std::string_view::npos) << caption;
            // Exactly one '&' is allowed, so an escaped "&&" fails too.
            EXPECT_EQ(caption.find('&', amp + 1), std::string_view::npos) << caption;
            // For "&Zamówienia" amp is 0 and the letter is 'z'. A '&' at the very end reads the
            // string's closing zero, which is no letter and fails below. The casts keep the bytes
            // of Polish letters from reaching tolower and isalpha as negative values, which would
            // be undefined.
            const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(caption[amp + 1])));
            EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(letter))) << caption;
            // The letters are compared in lower case, because Alt does not tell the cases apart.
            // The set starts empty for each language, so both may use the same letter.
            EXPECT_TRUE(letters.insert(letter).second) << caption << " repeats " << letter;
        }
        EXPECT_EQ(menus, 12);
    }
}

TEST(MainCommandTable, GivesEachShortcutToOneActionAndKeepsCtrlFForTheDefaultInvoice)
{
    std::map<std::string_view, std::string_view> owners;
    for (const TCommand& command : MainCommands()) {
        if (command.Kind == TCommandKind::Action && !command.Shortcut.empty()) {
            // emplace inserts nothing when the shortcut already has an owner, and its second
            // member is then false.
            EXPECT_TRUE(owners.emplace(command.Shortcut, command.Name).second) << command.Shortcut;
        }
    }
    // Ctrl+F stays out of the table because its owner depends on the default invoice kind; a fixed
    // owner would compete with the one that States chooses.
    EXPECT_EQ(owners.count("Ctrl+F"), 0u);
    EXPECT_EQ(owners.at("F1"), "AHelp");
    EXPECT_EQ(owners.at("Ctrl+L"), "AInvoiceList");
    EXPECT_EQ(owners.at("Ctrl+Q"), "AExit");
    // Pins the number of shortcuts, so one lost from the table is noticed as well as one given
    // twice.
    EXPECT_EQ(owners.size(), 12u);
}

TEST(MainWindowRules, NamesTheUserByNameOrLoginAndTheViewByItsSetting)
{
    EXPECT_EQ(TMainWindowRules::UserName(std::nullopt), "");
    // An empty name falls back to the login, so the user is still identified.
    EXPECT_EQ(TMainWindowRules::UserName(TSessionUser{.Id = 7, .Login = "clerk", .Name = ""}), "clerk");
    EXPECT_EQ(TMainWindowRules::UserName(TSessionUser{.Id = 8, .Login = "kasia", .Name = "Katarzyna Żak"}),
              "Katarzyna Żak");
    EXPECT_EQ(TMainWindowRules::ModeOfView(0), 0);
    EXPECT_EQ(TMainWindowRules::ModeOfView(1), 1);
    // A stored view that is neither 0 nor 1 falls back to the simple one.
    EXPECT_EQ(TMainWindowRules::ModeOfView(7), 0);
}

} // namespace
