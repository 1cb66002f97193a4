// The typed filters of a declared list window: a value filter of its column in text-entry mode,
// captioned by its key until a result names its column, that keeps the rows whose cell holds the typed text, compares only what
// its declaration keeps of that text, and stands in the frame its declaration makes.
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListFilterWnd.h"
#include "client/objectwindows/lists/DeclaredListWindow.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/ValueFilterFrames.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/DictionaryListViews.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/datamodel/SelectReplies.h"

#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace TypedFiltersTest {

using namespace Velmocommons;
using namespace Velmocommons::ListCommands;

constexpr std::uint32_t NameColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr std::uint32_t NipColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "nip">();
constexpr std::uint32_t PeselColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "pesel">();

// A value filter of a kind of its own, to see that the declared frame is the one made.
class TOwnValueFilterWnd : public Listcontrols::TListFilterWnd
{
public:
    using TListFilterWnd::TListFilterWnd;
};

constexpr TListFilter TypedListFilters[] = {
    {.Kind = TListFilterKind::Typed,
     .Name = "NameFilter",
     .Column = NameColumn,
     .Stretch = 2,
     .MakeFrame = &MakeValueFilter<Listcontrols::TFilterFrame<TOwnValueFilterWnd>>},
    {.Kind = TListFilterKind::Typed,
     .Name = "VatNumberFilter",
     .Column = NipColumn,
     .Stretch = 1,
     .Keeps = TTypedFilterKeeps::LettersAndDigits},
    {.Kind = TListFilterKind::Typed,
     .Name = "PeselFilter",
     .Column = PeselColumn,
     .Stretch = 1,
     .Keeps = TTypedFilterKeeps::Digits},
    {.Kind = TListFilterKind::Typed, .Name = "AddressFilter", .Column = NameColumn, .Stretch = 1},
};
constexpr auto TypedListCommands =
    Table(PanelOf("FiltersPanel", "Top", {"NameFilter", "VatNumberFilter", "PeselFilter", "AddressFilter"}));
constexpr TListWindowSpec TypedListSpec{
    .Name = "CustomersListWnd",
    .Section = "CUSTOMERSLISTWND",
    .View = Protocol::ListViews::Customers,
    .Filters = TypedListFilters,
    .Commands = TypedListCommands,
};

class TTypedListWindow : public TDeclaredListWindow
{
public:
    explicit TTypedListWindow(Clientcommons::TServerConnection& connection)
        : TDeclaredListWindow(TypedListSpec, connection, nullptr)
    {
        Build();
    }
};

class DeclaredListWindowTypedFilters : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        connection.replies.push_back(GxdataspaceTest::SelectReply(
            {Protocol::ListViews::Customers.KeyColumn, NameColumn, NipColumn, PeselColumn},
            {{"1", "Kowalski", "PL1234567", "85010112345"}, {"2", "Nowak", "PL7654321", "90020254321"}}));
        window.resize(900, 300);
        window.show();
        window.PrepareQuery();
        window.RunQuery();
    }
    ClientTest::TRecordingServerConnection connection;
    TTypedListWindow window{connection};
};

TEST_F(DeclaredListWindowTypedFilters, EachStandsInTheFrameDeclaredTakesTextAndIsCaptionedByItsKey)
{
    const TTypedListWindow unloaded(connection);
    for (const char* name : {"NameFilter", "VatNumberFilter", "PeselFilter", "AddressFilter"}) {
        Listcontrols::TListFilterWnd* filter = window.TypedFilter(name);
        ASSERT_NE(filter, nullptr) << name;
        EXPECT_TRUE(filter->IsTextEntry()) << name;
        EXPECT_EQ(window.Part(name), filter->parentWidget()) << name << ": the part placed is the filter's frame";
        EXPECT_EQ(unloaded.TypedFilter(name)->GetDescription().toStdString(), GTL_LngStr("CUSTOMERSLISTWND", name))
            << name;
    }
    EXPECT_NE(dynamic_cast<TOwnValueFilterWnd*>(window.TypedFilter("NameFilter")), nullptr);
    EXPECT_EQ(dynamic_cast<TOwnValueFilterWnd*>(window.TypedFilter("AddressFilter")), nullptr)
        << "without a frame declared, the plain value filter's";
    EXPECT_EQ(window.TypedFilter("NoSuchFilter"), nullptr);
}

TEST_F(DeclaredListWindowTypedFilters, TheTypedTextKeepsTheRowsWhoseCellHoldsWhatTheFilterCompares)
{
    const struct
    {
        const char* filter;
        const char* typed;
        const char* compared;
        int rowsLeft;
    } cases[] = {
        {"AddressFilter", "Kow", "Kow", 1},
        {"AddressFilter", "wal", "wal", 1},
        {"AddressFilter", "Zak", "Zak", 0},
        {"VatNumberFilter", "PL 765-43", "PL76543", 1},
        {"PeselFilter", "850-101", "850101", 1},
        {"PeselFilter", "PL 9", "9", 1},
    };
    ASSERT_EQ(window.Frame().GetRecordCount(), 2);
    for (const auto& [name, typed, compared, rowsLeft] : cases) {
        Listcontrols::TListFilterWnd& filter = *window.TypedFilter(name);
        QTest::mouseClick(filter.CheckButton(), Qt::LeftButton);
        ASSERT_TRUE(filter.IsActive()) << name;
        filter.Combo()->setFocus();
        QTest::keyClicks(filter.Combo(), QString::fromUtf8(typed));
        EXPECT_EQ(filter.GetValue(0), QString::fromUtf8(compared)) << name << " " << typed;
        EXPECT_EQ(window.Frame().GetRecordCount(), rowsLeft) << name << " " << typed;
        QTest::mouseClick(filter.CheckButton(), Qt::LeftButton);
        filter.ClearValue();
        EXPECT_EQ(window.Frame().GetRecordCount(), 2) << "turned off, the filter keeps every row";
    }
}

} // namespace TypedFiltersTest
