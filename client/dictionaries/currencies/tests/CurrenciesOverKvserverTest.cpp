// The currencies list, editor and NBP update against a real kvserver on 127.0.0.1 whose NBP address
// leads to a fake NBP on 127.0.0.1: the rates updated with and without the tables' numbers, a
// refused download that changes nothing, restoring the delivered dictionary, and the editor saving
// only its columns and refusing a rate that would break document amounts.
#include "client/dictionaries/currencies/CurrenciesListWnd.h"
#include "client/dictionaries/currencies/CurrencyRules.h"
#include "client/dictionaries/currencies/CurrencyWnd.h"
#include "client/dictionaries/currencies/UpdateCurrencyRatesWnd.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/registers/FakeHttpServer.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;
using ClientTest::TLoggedInKvServer;
using Gxdataspace::TCurrency;

// NBP's replies as its web API gives them: table A quotes the euro and the forint per unit.
const std::string TableA = R"j([{"table":"A","no":"064/A/NBP/2024","effectiveDate":"2024-03-29","rates":[)j"
                           R"j({"currency":"euro","code":"EUR","mid":4.3191},)j"
                           R"j({"currency":"forint (Węgry)","code":"HUF","mid":0.010939}]}])j";
// Holds a currency that table A lacks, so the two replies can't be confused. It is served only
// while statusB is 200.
const std::string TableB = R"j([{"table":"B","no":"013/B/NBP/2024","effectiveDate":"2024-03-27","rates":[)j"
                           R"j({"currency":"afgani (Afganistan)","code":"AFN","mid":0.056077}]}])j";

// What the tests compare of one currency as the store holds it. Checking the whole struct at once
// also shows that columns which should have stayed were not touched.
struct TStored
{
    std::string name;
    double rate;
    Velmocommons::TDateTime date;
    std::string tableNo;
    unsigned denominator;
    // Compares each member, the rate exactly and without a tolerance, so the expected rates are
    // written with the decimals that are stored.
    bool operator==(const TStored&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TStored. Without it a failed comparison would print the raw bytes of the struct.
void PrintTo(const TStored& stored, std::ostream* out)
{
    *out << stored.name << " " << stored.rate << " " << stored.date << " " << stored.tableNo << " "
         << stored.denominator;
}

class CurrenciesOverKvserver : public testing::Test
{
protected:
    // Runs once, before the first fixture object and its members are constructed.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body; the server's output in the
        // message tells why it did not start.
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        list.resize(760, 420);
        list.show();
        // The query has to have run before the lines below, because IdOf looks codes up in the
        // list's result.
        list.PrepareQuery();
        list.RunQuery();
        ASSERT_GT(list.Frame().GetRecordCount(), 30);
        euro = IdOf("EUR");
        forint = IdOf("HUF");
        // Rules out 0, which IdOf gives for a code that isn't listed, and 1, the id of the home
        // currency.
        ASSERT_GT(euro, 1U);
        // Taken before any update, as the state that the restore has to bring back and the source
        // of the expected name, table number and denominator.
        delivered = Stored(euro);
        // The list sends its requests through this recorder, so its first load is dropped and each
        // test starts with an empty record.
        server.recorder.requests.clear();
    }

    // Plays NBP for both tables. Only the start of the path is matched, so whatever date follows
    // the table's letter gets the same reply: an update for 2024-04-01 receives the table of
    // 2024-03-29.
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        if (request.path.starts_with("/api/exchangerates/tables/a/")) {
            response.set_content(TableA, "application/json");
        } else if (request.path.starts_with("/api/exchangerates/tables/b/")) {
            // Read at each request, so a test can switch it between two updates. At 500 table A is
            // still served, which makes the download fail for one table of two.
            response.status = statusB;
            response.set_content(statusB == 200 ? TableB : "Internal error", "application/json");
        } else {
            // A request for another address fails visibly instead of getting rates by accident.
            response.status = 404;
            response.set_content("404 NotFound", "text/plain");
        }
    }

    // The listed row of the currency; null when the list has none.
    Datacore::TSelectRecord* Listed(const std::string& iso)
    {
        for (int i = 0; i < list.Query.result.GetRecordCount(); ++i) {
            Datacore::TSelectRecord* record = list.Query.result.GetRecord(i);
            // Symbol 326 is compared with the ISO code. The returned record belongs to the list's
            // result, so the tests look it up again after an update has run the list anew.
            if (record->FindFieldBySymbol(326)->AsUtf8() == iso) {
                return record;
            }
        }
        return nullptr;
    }
    std::uint32_t IdOf(const std::string& iso)
    {
        const Datacore::TSelectRecord* record = Listed(iso);
        // The cast only takes back the const added above: Listed hands out a pointer to a
        // non-const record. Symbol 321 gives the id; 0 stands for a code that isn't listed.
        return record == nullptr
                   ? 0
                   : const_cast<Datacore::TSelectRecord*>(record)->FindFieldBySymbol(321)->AsUnsigned();
    }

    // Loads a new object by id through the seed store, past the list and the editor, so a value
    // that merely shows in a window can't pass for a stored one.
    TStored Stored(std::uint32_t id)
    {
        TCurrency currency;
        currency.SetId(id);
        ConnectionTest::Seed().Load(currency);
        // Positional: the order has to follow the members of TStored.
        return {currency.Prop<"name_pl">().GetValue(), currency.Prop<"current_rate">().GetValue(),
                currency.Prop<"rate_date">().GetValue(), currency.Prop<"current_table_no">().GetValue(),
                currency.Prop<"denominator">().GetValue()};
    }

    // Runs the update through BUpdate, answering the prompt with the date and the box.
    void Update(bool includeTableNumbers)
    {
        // Queued before the click, because the click returns only when the prompt has been closed.
        // An ASSERT inside leaves just this lambda, not the test.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_EQ(&modal, &prompt);
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            prompt.SetDate(*Velmocommons::TryEncodeDate(2024, 4, 1));
            // The prompt is one object used for every update and keeps its state, so the box is
            // set explicitly in both directions.
            prompt.CBIncludeTableNos->setChecked(includeTableNumbers);
            QTest::keyClick(prompt.BProceed, Qt::Key_Return);
        }});
        list.findChild<QPushButton*>(QStringLiteral("BUpdate"))->click();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }

    // The order of these members matters. The server's settings need the address of nbp, and the
    // list takes references to the editor and the prompt, so each is constructed before its user
    // and destroyed after it.
    RegisterTest::TFakeHttpServer nbp{
        [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); }};
    TLoggedInKvServer server{"[NBP]\nApiUrl=" + nbp.BaseUrl() + "\n"};
    TCurrencyWnd editor{server.connection};
    TUpdateCurrencyRatesWnd prompt;
    TCurrenciesListWnd list{server.recorder, editor, prompt};
    std::uint32_t euro = 0;
    std::uint32_t forint = 0;
    TStored delivered;
    int statusB = 200;
};

// One story on one database: update without and then with table numbers, a failed update, two
// cancelled actions, and the restore. Each part starts from what the previous one stored.
TEST_F(CurrenciesOverKvserver, RatesAreUpdatedFromNbpAndRestored)
{
    EXPECT_EQ(list.windowTitle().left(6), QStringLiteral("Waluty"));
    // The widths are measured next, so the test waits until the list has fitted its columns to the
    // window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.Frame().ColumnsFitted(); }));
    const QTableView& view = list.Frame().List();
    for (int c = 0; c < view.model()->columnCount(); ++c) {
        // The size hint is the width that the header needs for its caption.
        EXPECT_GE(view.columnWidth(c), view.horizontalHeader()->sectionSizeHint(c))
            << "a clipped caption at the default size: "
            << view.model()->headerData(c, Qt::Horizontal).toString().toStdString();
    }
    EXPECT_TRUE(GuiTest::SaveScreenshots(list, QStringLiteral("CurrenciesList")));
    const Velmocommons::TDateTime requested = *Velmocommons::TryEncodeDate(2024, 4, 1);

    struct TCase
    {
        bool includeTableNumbers;
        std::string columnsField;
        std::string tableNo;
    };
    // Without numbers the request names three columns and the euro keeps its delivered table
    // number; with them no columns are named and the number becomes 064/A/NBP/2024. The case
    // without numbers has to go first, since afterwards the delivered number is overwritten.
    const TCase cases[] = {{false, "328;331;330", delivered.tableNo}, {true, "", "064/A/NBP/2024"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.includeTableNumbers);
        // Cleared so that front() is the update itself and not a request of the round before; the
        // list's own reload comes after it.
        server.recorder.requests.clear();
        Update(c.includeTableNumbers);
        ASSERT_FALSE(server.recorder.requests.empty());
        const Datacore::TRequest& sent = server.recorder.requests.front();
        EXPECT_EQ(TLoggedInKvServer::Field(sent, "exaction"), "4");
        EXPECT_EQ(TLoggedInKvServer::Field(sent, "nbpfld_exchangeratedate"), "2024-04-01");
        EXPECT_EQ(TLoggedInKvServer::Field(sent, "columns"), c.columnsField);
        // The stored date is the one asked for, 2024-04-01, not the table's effective date
        // 2024-03-29. The name and the denominator stay as delivered.
        EXPECT_EQ(Stored(euro),
                  (TStored{delivered.name, 4.3191, requested, c.tableNo, delivered.denominator}));
        // Per 100 forints, as the dictionary quotes it.
        EXPECT_DOUBLE_EQ(Stored(forint).rate, 1.0939);
    }
    ASSERT_NE(Listed("EUR"), nullptr);
    EXPECT_DOUBLE_EQ(Listed("EUR")->FindFieldBySymbol(330)->AsFloat(), 4.3191) << "the list ran again";

    // A refused download shows NBP's message and changes nothing.
    statusB = 500;
    // The state after the two updates, not the delivered one.
    const TStored before = Stored(euro);
    QString message;
    // Two modals in the order in which they open: the prompt, then the message box with the error.
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               // A date not used before. Table A would bring the same 4.3191
                               // again, so a partly written update would show only in the date.
                               prompt.SetDate(*Velmocommons::TryEncodeDate(2024, 5, 6));
                               QTest::keyClick(prompt.BProceed, Qt::Key_Return);
                           },
                           GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    list.findChild<QPushButton*>(QStringLiteral("BUpdate"))->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Internal error"));
    EXPECT_EQ(Stored(euro), before);

    // Cancel in the prompt, and No to the restore question, send nothing.
    server.recorder.requests.clear();
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("UpdateCurrencyRatesWnd")));
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    list.findChild<QPushButton*>(QStringLiteral("BUpdate"))->click();
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
    list.Action("ARestore")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(server.recorder.requests.empty());

    // statusB is still 500 here, so the restore works while the download of table B would fail.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    list.Action("ARestore")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_FALSE(server.recorder.requests.empty());
    EXPECT_EQ(TLoggedInKvServer::Field(server.recorder.requests.front(), "exaction"), "3");
    // The whole row is back, with its rate, date and table number.
    EXPECT_EQ(Stored(euro), delivered);
}

// Types a name and a rate into the editor for each case and compares the stored row. The cases
// share one euro record, so the row is read again at the start of each.
TEST_F(CurrenciesOverKvserver, TheEditorSavesItsColumnsAndRefusesUnusableRates)
{
    const std::string separator = Velmocommons::UserFormatSettings().decimalSeparator;
    struct TCase
    {
        QString typed;
        bool refused;
        double stored;
    };
    // A value is refused when it isn't a number, is empty, or isn't above zero. An accepted one is
    // rounded to four decimals, 4.25678 to 4.2568, and spaces are dropped, so " 1 234,5 " gives
    // 1234.5. The stored value is not used for refused cases.
    const TCase cases[] = {
        {QStringLiteral("0"), true, 0},
        {QStringLiteral("-4,2"), true, 0},
        {QStringLiteral("4,2,1"), true, 0},
        {QStringLiteral(""), true, 0},
        {QStringLiteral("4.25678"), false, 4.2568},
        {QStringLiteral(" 1 234,5 "), false, 1234.5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const TStored before = Stored(euro);
        QString message;
        QString shownRate;
        // The typing shared by both branches; it needs the editor open and active. The name is
        // changed in refused cases too, so that a save of the name alone would be noticed.
        const auto type = [&] {
            EXPECT_EQ(QApplication::focusWidget(), &GuiTest::Child<QLineEdit>(editor, "ENamePL"));
            EXPECT_TRUE(GuiTest::Child<QLineEdit>(editor, "EISO").isReadOnly());
            // Kept before the field is emptied, to be compared with the stored rate after the
            // editor has closed.
            shownRate = GuiTest::Child<QLineEdit>(editor, "ECurrentRate").text();
            GuiTest::Child<QLineEdit>(editor, "ENamePL").selectAll();
            GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "ENamePL"), QStringLiteral("Euro wspólne"));
            GuiTest::Child<QLineEdit>(editor, "ECurrentRate").setFocus();
            GuiTest::Child<QLineEdit>(editor, "ECurrentRate").selectAll();
            // Typing replaces a selection, but the empty case types nothing, so the old rate has
            // to be deleted explicitly.
            QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "ECurrentRate"), Qt::Key_Delete);
            GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "ECurrentRate"), c.typed);
        };
        if (c.refused) {
            // Shown as a free window, so that the message box is the one modal.
            editor.FObjectId = euro;
            editor.SetEditMode(1);
            editor.show();
            ASSERT_TRUE(GuiTest::ActivateWindow(editor));
            type();
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
            QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "ECurrentRate"), Qt::Key_Return);
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            // A refusal leaves the editor open with the typed text as it was, so that the user can
            // correct it.
            EXPECT_TRUE(editor.isVisible());
            EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "ECurrentRate").text(), c.typed);
            EXPECT_EQ(message,
                      QStringLiteral("Kurs waluty musi być liczbą większą od zera, a jej przelicznik co "
                                     "najmniej równy 1."));
            // Leaving with changed fields asks first; the answer throws the typed text away and
            // lets the window close.
            GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
            QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "ECurrentRate"), Qt::Key_Escape);
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            EXPECT_FALSE(editor.isVisible());
        } else {
            // AOpen works on the selected row, so the euro is selected first.
            list.Frame().SelectByKey(euro);
            ASSERT_TRUE(list.Action("AOpen")->isEnabled());
            GuiTest::AnswerModals({[&](QWidget& modal) {
                ASSERT_EQ(&modal, &editor);
                ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                type();
                QTest::keyClick(&GuiTest::Child<QLineEdit>(editor, "ECurrentRate"), Qt::Key_Return);
            }});
            list.Action("AOpen")->trigger();
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
        }
        EXPECT_EQ(shownRate, QString::fromStdString(RateToEditText(before.rate, separator)));
        const TStored after = Stored(euro);
        if (c.refused) {
            EXPECT_EQ(after, before);
        } else {
            // Only the name and the rate have changed: a rate typed by hand leaves the rate's
            // date, table number and denominator alone.
            EXPECT_EQ(after,
                      (TStored{"Euro wspólne", c.stored, before.date, before.tableNo, before.denominator}));
        }
        // Saved or cancelled, the lock is gone: a second load may take it.
        TCurrency again;
        again.SetId(euro);
        // If the editor still held the lock, the object would come back read-only.
        ConnectionTest::Seed().Load(again, ConnectionTest::TSeedStore::TLoadMode::EditIfFree);
        EXPECT_FALSE(again.IsReadOnly());
        // Released again, or the editor could not take the lock in the next case.
        ConnectionTest::Seed().Unlock(again);
    }
}

// Opens the home currency and then the euro in the same editor object.
TEST_F(CurrenciesOverKvserver, TheHomeCurrencyShowsItsTextsReadOnly)
{
    list.Frame().SelectByKey(HomeCurrencyId);
    const TStored before = Stored(HomeCurrencyId);
    // Both start with the opposite of what is expected, so the checks below fail if the modal
    // action never runs.
    bool rateShown = true;
    bool nameReadOnly = false;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        rateShown = GuiTest::Child<QGroupBox>(editor, "GBExchangeRate").isVisible();
        nameReadOnly = GuiTest::Child<QLineEdit>(editor, "ENamePL").isReadOnly() && GuiTest::Child<QLineEdit>(editor, "ESign").isReadOnly();
        // With nothing to edit, the focus goes to Cancel instead of the name.
        EXPECT_EQ(QApplication::focusWidget(), editor.BCancel);
        EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("CurrencyWndHome")));
        // Save is pressed although the texts are read-only; it has to close the window and leave
        // the stored row as it was.
        editor.BSave->click();
    }});
    list.Action("AOpen")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(rateShown);
    EXPECT_TRUE(nameReadOnly);
    EXPECT_EQ(Stored(HomeCurrencyId), before);

    // A foreign currency shows the whole window.
    list.Frame().SelectByKey(euro);
    // The editor has just hidden the rate's group for the home currency, so this also shows that
    // opening another currency brings it back.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_TRUE(GuiTest::Child<QGroupBox>(editor, "GBExchangeRate").isVisible());
        EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("CurrencyWnd")));
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    list.Action("AOpen")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());

    // Two rows selected: nothing to open.
    list.Frame().SelectAll();
    EXPECT_FALSE(list.Action("AOpen")->isEnabled());
}

} // namespace
