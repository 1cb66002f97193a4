// The multilingual dictionary entries: which dictionaries are multilingual, an entry's texts as
// rows (the default, then one per dictionary language in order) and back, trimmed; then the
// countries combo against a real kvserver: a country added through the multilingual editor with
// keys, its five rows shown, Polish letters kept, stored with SaveChanges; renaming opens the
// stored texts and Esc changes nothing.
#include "client/framework/frames/dictionary/DictionaryComboFrame.h"
#include "client/framework/frames/dictionary/LanguageTexts.h"
#include "shared/datacore/dictionaries/PublicDictionary.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Country.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace MultiLingualDictionaryTesting {
namespace {

using namespace Velmocommons;
using Gxdataspace::TCountry;

// The "value" property holds the default text, which the editor shows as its first row; the other
// four hold one language each.
void NameCountry(TCountry& country, const char* code, const char* pl, const char* en, const char* de, const char* nl)
{
    country.Prop<"value">().SetValue(code);
    country.Prop<"pl">().SetValue(pl);
    country.Prop<"en">().SetValue(en);
    country.Prop<"de">().SetValue(de);
    country.Prop<"nl">().SetValue(nl);
}

// The first check needs a process in which no dictionary language is registered yet. The other
// tests here register them for the whole process, so this one has to run before them.
TEST(LanguageTexts, OnlyTheCountriesAreMultilingualOnceTheLanguagesAreRegistered)
{
    Gxdataspace::RegisterDataModel();
    EXPECT_FALSE(IsMultiLingualType(TCountry::TypeId)) << "no dictionary language yet";
    RegisterDictionaryLanguages();
    // Four languages have the indexes 0 to 3; the next test relies on this range.
    ASSERT_EQ(Datacore::GetDictionaryLanguageCount(), 4);
    EXPECT_TRUE(IsMultiLingualType(TCountry::TypeId));
    // Two texts of its own would not make a dictionary multilingual.
    EXPECT_FALSE(IsMultiLingualType(Gxdataspace::TCustomerAssistant::TypeId));
    // Type 0 stands for no object type, as in a combo filled from query columns, and must be
    // answered with false rather than fail.
    EXPECT_FALSE(IsMultiLingualType(0));
}

// Checks both directions: the object's texts become index and text pairs, and edited pairs are
// written back.
TEST(LanguageTexts, AnEntrysTextsAreRowsOfItsLanguagesAndGoBackTrimmed)
{
    Gxdataspace::RegisterDataModel();
    RegisterDictionaryLanguages();
    TCountry country;
    NameCountry(country, "PL", "Polska", "Poland", "Polen", "Polen");
    // Index -1 is the default text and comes first, then the languages in their registered order.
    // Equal texts are not merged: "Polen" appears for both 2 and 3.
    EXPECT_EQ(LanguageTextsOf(country), (std::vector<TLanguageText>{
                                            {-1, "PL"}, {0, "Polska"}, {1, "Poland"}, {2, "Polen"}, {3, "Polen"}}));
    // Index 4 lies just past the four languages and gets the default caption, like -1, instead of
    // reading beyond the list.
    const std::pair<std::int32_t, const char*> captions[] = {{-1, "(domyślny)"}, {0, "PL"}, {1, "EN"}, {2, "DE"},
                                                             {3, "NL"}, {4, "(domyślny)"}};
    for (const auto& [language, caption] : captions) {
        EXPECT_EQ(LanguageTextCaption(language, "(domyślny)"), caption) << language;
    }
    // Blanks and tabs around a text go, so " CZ " is stored as "CZ". Index 2 is left out on
    // purpose and its "Polen" must survive, whereas the empty text for 1 clears it. Index 7 names
    // no language and is ignored.
    ApplyLanguageTexts({{-1, " CZ "}, {0, "\tCzechy  "}, {1, ""}, {3, "Tsjechië"}, {7, "nowhere"}}, country);
    EXPECT_EQ(country.Prop<"value">().GetValue(), "CZ");
    EXPECT_EQ(country.Prop<"pl">().GetValue(), "Czechy");
    EXPECT_EQ(country.Prop<"en">().GetValue(), "") << "an emptied cell empties its language";
    EXPECT_EQ(country.Prop<"de">().GetValue(), "Polen") << "a language without a row keeps its text";
    EXPECT_EQ(country.Prop<"nl">().GetValue(), "Tsjechië");
}

// Types the text into the row's value cell as a user does: F2, the letters, Enter; the view ends
// the edit when it next handles its events.
void TypeIntoCell(QTableWidget& table, int row, const QString& text)
{
    // Column 1 holds the text; column 0 holds the language's caption.
    table.setCurrentCell(row, 1);
    QTest::keyClick(&table, Qt::Key_F2);
    // F2 opens an editor that takes the focus from the table. If the table still has it, the cell
    // could not be edited and the keys would go astray.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &table) << "no editor opened";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    GuiTest::TypeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// The countries combo in a host window against a running server, with the languages registered, so
// that its buttons open the editor with one row per language instead of the one-line window.
class MultiLingualComboOverKvserver : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Ready()) << server.Output();
        Gxdataspace::RegisterDataModel();
        // Comes before any button is used, because a type counts as multilingual only once the
        // languages are known.
        RegisterDictionaryLanguages();
        GuiTest::UseClientLanguages(0);
        frame.Rows().QueryId = Protocol::Code(Protocol::TPredefinedQuery::CountriesAllNames);
        frame.SetEditable(true);
        frame.LoadItems(store, TCountry::TypeId);
        (new QVBoxLayout(&host))->addWidget(&frame);
        host.resize(260, 60);
        host.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(host));
    }

    // Finds a country by its default text through the seed connection, so it sees what the server
    // holds and not what the frame still keeps. Null when there is none.
    static std::unique_ptr<TCountry> Stored(const std::string& code)
    {
        Datacore::TSelectQuery query;
        query.SetQueryId(Protocol::Code(Protocol::TPredefinedQuery::CountriesAllNames));
        ConnectionTest::Seed().Select(query);
        const auto codeColumn = static_cast<std::int32_t>(TCountry::ColumnId<"value">());
        for (int row = 0; row < query.result.GetRecordCount(); ++row) {
            Datacore::TSelectRecord& record = *query.result.GetRecord(row);
            if (record.FindFieldBySymbol(codeColumn)->AsUtf8() == code) {
                auto country = std::make_unique<TCountry>();
                // The query row serves to find the id; Load then fetches the whole object by it,
                // with the texts of all languages.
                country->SetId(record.FindFieldBySymbol(static_cast<std::int32_t>(Fieldnames::ColumnId<TCountry, "id">()))->AsUnsigned());
                ConnectionTest::Seed().Load(*country);
                return country;
            }
        }
        return nullptr;
    }

    ClientTest::TLoggedInKvServer server;
    Clientcommons::TObjectStore store{server.connection};
    // Host becomes the parent of frame, so frame has to be declared after it and be destroyed
    // first.
    QWidget host;
    TDictionaryComboFrm frame;
};

// First adds a country through the editor and saves it, then loads the list anew, opens the same
// country and cancels. The server is read after each part.
TEST_F(MultiLingualComboOverKvserver, ACountryAddedInItsLanguagesIsStoredAndRenamingShowsItsTexts)
{
    const int before = frame.GetCount();
    // Filled while the editor is open and compared after the click has returned.
    std::vector<QString> languages;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        ASSERT_EQ(modal.objectName(), QStringLiteral("MultiLingualDictionaryEditWnd"));
        auto& table = GuiTest::Child<QTableWidget>(modal, "MultiLingualDictionaryEditFrame");
        // One row for the default text and one for each of the four languages.
        ASSERT_EQ(table.rowCount(), 5);
        for (int row = 0; row < table.rowCount(); ++row) {
            languages.push_back(table.item(row, 0)->text());
        }
        EXPECT_TRUE(table.hasFocus());
        // The second text has blanks around it and is expected back from the server as "Żuławy",
        // which shows that the editor's texts are trimmed on their way into the entry.
        const QString texts[] = {QStringLiteral("XŻ"), QStringLiteral(" Żuławy "), QStringLiteral("Zulawy"),
                                 QStringLiteral("Sulawen"), QStringLiteral("Zulaven")};
        for (int row = 0; row < 5; ++row) {
            TypeIntoCell(table, row, texts[row]);
        }
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("MultiLingualDictionaryEditWnd")));
        // The Return inside TypeIntoCell ends the edit of a cell; this one goes to the table with
        // no cell being edited and accepts the window.
        QTest::keyClick(&table, Qt::Key_Return);
    }});
    QTest::mouseClick(&frame.SBAdd(), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(languages, (std::vector<QString>{QStringLiteral("(domyślny)"), QStringLiteral("PL"), QStringLiteral("EN"),
                                               QStringLiteral("DE"), QStringLiteral("NL")}));
    ASSERT_EQ(frame.GetCount(), before + 1);
    // The combo lists a country by its default text, so the new row is found as "XŻ" and not by
    // its Polish name.
    const int added = frame.CBDictionary().findText(QStringLiteral("XŻ"));
    ASSERT_GE(added, 0);
    frame.SaveChanges(store);
    const std::unique_ptr<TCountry> stored = Stored("XŻ");
    // Stops here if the country did not reach the server, as the checks below dereference the
    // pointer.
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Prop<"pl">().GetValue(), "Żuławy");
    EXPECT_EQ(stored->Prop<"en">().GetValue(), "Zulawy");
    EXPECT_EQ(stored->Prop<"de">().GetValue(), "Sulawen");
    EXPECT_EQ(stored->Prop<"nl">().GetValue(), "Zulaven");

    // Opened again for renaming it shows what was stored; Esc changes nothing.
    frame.LoadItems(store, TCountry::TypeId);
    // The load has replaced the entries with those of the server, so the country must be chosen
    // again before the edit button can open it.
    frame.SelectByText("XŻ");
    std::vector<QString> shown;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& table = GuiTest::Child<QTableWidget>(modal, "MultiLingualDictionaryEditFrame");
        for (int row = 0; row < table.rowCount(); ++row) {
            shown.push_back(table.item(row, 1)->text());
        }
        // The cell edit is finished with Return before Esc is pressed. Esc therefore cancels the
        // window and not just a cell editor, and the finished text "inna" has to be dropped with
        // it.
        TypeIntoCell(table, 1, QStringLiteral("inna"));
        QTest::keyClick(&table, Qt::Key_Escape);
    }});
    QTest::mouseClick(&frame.SBEdit(), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("XŻ"), QStringLiteral("Żuławy"), QStringLiteral("Zulawy"),
                                           QStringLiteral("Sulawen"), QStringLiteral("Zulaven")}));
    // Saving after the cancel shows that the entry itself was left alone: had "inna" got into it,
    // it would now reach the server.
    frame.SaveChanges(store);
    EXPECT_EQ(Stored("XŻ")->Prop<"pl">().GetValue(), "Żuławy");
}

} // namespace
} // namespace MultiLingualDictionaryTesting
