// The orders leading person's combo against a real kvserver on 127.0.0.1: the active persons in
// their names' order behind an empty choice, a choice by id with and without adding missing
// (deactivated or unknown) persons, and a pick with keys.
#include "client/dictionaries/assistants/CustomerAssistantsFrame.h"
#include "shared/datacore/dictionaries/PublicDictionary.h"
#include "shared/datacore/dictionaries/PublicList.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using Clientdictionaries::TCustomerAssistantsFrame;

// Each test's server is new, so the process-wide caches of an earlier one must go.
void ForgetCachedAssistants()
{
    // Dictionaries and lists are cached apart, and the frame reads both: the dictionary for its
    // rows, the list for persons it adds.
    Datacore::InvalidatePublicDictionaries();
    Datacore::InvalidatePublicLists();
}

// Stores three active persons and one deactivated, and puts the frame into a small host window.
class CustomerAssistantsFrameOverKvserver : public testing::Test
{
protected:
    // Runs once per suite, also for the derived parameterized one, before any person object is
    // made.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    void SetUp() override
    {
        // A fatal failure here ends SetUp, and the test body is then skipped.
        ASSERT_TRUE(server.Ready()) << server.Output();
        // The order fixes the ids used below: ids[2] is Łucja Żak and ids[3] the deactivated
        // Bogdan Ślusarz.
        const std::pair<const char*, bool> people[] = {
            {"Żaneta Kowal", true}, {"Anna Nowak", true}, {"Łucja Żak", true}, {"Bogdan Ślusarz", false}};
        for (const auto& [name, active] : people) {
            Gxdataspace::TCustomerAssistant person;
            person.Prop<"full_name">().SetValue(name);
            person.Prop<"active">().SetValue(active);
            ids.push_back(ConnectionTest::Seed().Save(person));
        }
        // Anything cached before the persons were stored must go, or LoadAssistants could show old
        // entries.
        ForgetCachedAssistants();
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(&frame);
        host.resize(260, 60);
    }

    void TearDown() override { ForgetCachedAssistants(); }

    QStringList ComboTexts() const
    {
        QStringList texts;
        for (int row = 0; row < frame.CBDictionary().count(); ++row)
            texts << frame.CBDictionary().itemText(row);
        return texts;
    }

    ClientTest::TLoggedInKvServer server;
    std::vector<std::uint32_t> ids;
    // The layout makes the frame a child of host. Declared after it, the frame is destroyed first
    // and leaves host's children; in the other order host would delete a member object.
    QWidget host;
    TCustomerAssistantsFrame frame;
};

TEST_F(CustomerAssistantsFrameOverKvserver, OffersTheActivePersonsSortedBehindAnEmptyChoice)
{
    EXPECT_FALSE(frame.GetAddMissing());
    frame.LoadAssistants();
    host.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(host));
    EXPECT_EQ(ComboTexts(), (QStringList{QString(), QStringLiteral("Anna Nowak"), QStringLiteral("Łucja Żak"),
                                         QStringLiteral("Żaneta Kowal")}));
    // These checks mean something only because host is shown: a child of a hidden window is never
    // visible.
    EXPECT_FALSE(frame.SBAdd().isVisible());
    EXPECT_FALSE(frame.SBEdit().isVisible());
    EXPECT_FALSE(frame.SBDelete().isVisible());
    EXPECT_EQ(frame.GetSelectedId(), 0u);

    int changes = 0;
    // Set after loading, so only the key presses below are counted.
    frame.OnChange = [&changes](Velmocommons::TDictionaryComboFrm&) { ++changes; };
    frame.CBDictionary().setFocus();
    // The rows are empty, Anna, Łucja, Żaneta. Two steps down from row 0 reach row 2, Łucja, who
    // is ids[2] by the order of storing.
    QTest::keyClick(&frame.CBDictionary(), Qt::Key_Down);
    QTest::keyClick(&frame.CBDictionary(), Qt::Key_Down);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(frame.GetSelectedId(), ids[2]);
    EXPECT_EQ(frame.GetSelectedText(), "Łucja Żak");
    ASSERT_TRUE(GuiTest::SaveScreenshots(host, QStringLiteral("dictionaries_customer_assistants_frame")));
}

struct TSelectCase
{
    const char* name;
    bool addMissing;
    // Index into the stored persons, or -1 for an id no person has.
    int person;
    const char* shown;
    // The empty row and three active persons make 4; an added person makes 5.
    int rows;
};

class CustomerAssistantsFrameSelect : public CustomerAssistantsFrameOverKvserver,
                                      public testing::WithParamInterface<TSelectCase>
{
};

// Selects an id, then the empty choice, then the same id again, and expects the same result both
// times.
TEST_P(CustomerAssistantsFrameSelect, ShowsAStoredChoice)
{
    const TSelectCase& c = GetParam();
    frame.SetAddMissing(c.addMissing);
    frame.LoadAssistants();
    const std::uint32_t id = c.person >= 0 ? ids[static_cast<std::size_t>(c.person)] : 999999u;
    // An empty expected text marks a case whose person cannot be shown, so the selected id must be
    // 0 instead of the requested one.
    const bool found = std::string(c.shown) != "";
    frame.SelectById(id);
    EXPECT_EQ(frame.GetSelectedId(), found ? id : 0u);
    EXPECT_EQ(frame.GetSelectedText(), c.shown);
    EXPECT_EQ(frame.CBDictionary().currentText(), QString::fromUtf8(c.shown));
    EXPECT_EQ(frame.GetCount(), c.rows);
    // A second choice of the same person adds no second row.
    frame.SelectById(0);
    frame.SelectById(id);
    EXPECT_EQ(frame.GetCount(), c.rows);
    EXPECT_EQ(frame.GetSelectedId(), found ? id : 0u);
}

// The deactivated person appears twice, with adding off and on: the first keeps 4 rows and selects
// nothing, the second gives 5 rows. The unknown id has adding on as well, yet no list holds it, so
// the rows stay at 4.
INSTANTIATE_TEST_SUITE_P(Cases, CustomerAssistantsFrameSelect,
                         testing::Values(TSelectCase{"ActivePerson", false, 2, "Łucja Żak", 4},
                                         TSelectCase{"ActivePersonAddsNothing", true, 2, "Łucja Żak", 4},
                                         TSelectCase{"DeactivatedFallsBackToEmpty", false, 3, "", 4},
                                         TSelectCase{"DeactivatedIsAdded", true, 3, "Bogdan Ślusarz", 5},
                                         TSelectCase{"UnknownFallsBackToEmpty", true, -1, "", 4}),
                         [](const testing::TestParamInfo<TSelectCase>& test) {
                             return std::string(test.param.name);
                         });

} // namespace
