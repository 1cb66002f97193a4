// The value filters of a declared list window: a filter of its column's values, in the frame its
// declaration makes, captioned by its key until a result names its column; declared typed, it
// takes text, keeps the rows whose cell holds that text and compares only what its declaration
// keeps of it.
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

namespace ValueFiltersTest {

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

constexpr TListFilter ValueListFilters[] = {
    {.Kind = TListFilterKind::Value,
     .Name = "NameFilter",
     .Column = NameColumn,
     .Stretch = 2,
     .MakeFrame = &MakeValueFilter<Listcontrols::TFilterFrame<TOwnValueFilterWnd>>},
    {.Kind = TListFilterKind::Value,
     .Name = "VatNumberFilter",
     .Column = NipColumn,
     .Stretch = 1,
     .TypedText = true,
     .Keeps = TValueFilterKeeps::LettersAndDigits},
    {.Kind = TListFilterKind::Value,
     .Name = "PeselFilter",
     .Column = PeselColumn,
     .Stretch = 1,
     .TypedText = true,
     .Keeps = TValueFilterKeeps::Digits},
    {.Kind = TListFilterKind::Value, .Name = "AddressFilter", .Column = NameColumn, .Stretch = 1, .TypedText = true},
};
constexpr auto ValueListCommands =
    Table(PanelOf("FiltersPanel", "Top", {"NameFilter", "VatNumberFilter", "PeselFilter", "AddressFilter"}));
constexpr TListWindowSpec ValueListSpec{
    .Name = "CustomersListWnd",
    .Section = "CUSTOMERSLISTWND",
    .View = Protocol::ListViews::Customers,
    .Filters = ValueListFilters,
    .Commands = ValueListCommands,
};

class TValueListWindow : public TDeclaredListWindow
{
public:
    explicit TValueListWindow(Clientcommons::TServerConnection& connection)
        : TDeclaredListWindow(ValueListSpec, connection, nullptr)
    {
        Build();
    }
};

class DeclaredListWindowValueFilters : public testing::Test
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
    TValueListWindow window{connection};
};

TEST_F(DeclaredListWindowValueFilters, EachStandsInTheFrameDeclaredTakesTextWhenTypedAndIsCaptionedByItsKey)
{
    const TValueListWindow unloaded(connection);
    for (const char* name : {"NameFilter", "VatNumberFilter", "PeselFilter", "AddressFilter"}) {
        Listcontrols::TListFilterWnd* filter = window.ValueFilter(name);
        ASSERT_NE(filter, nullptr) << name;
        const bool typed = name != std::string_view("NameFilter");
        EXPECT_EQ(filter->IsTextEntry(), typed) << name;
        EXPECT_EQ(filter->Combo()->isEditable(), typed) << name;
        EXPECT_EQ(window.Part(name), filter->parentWidget()) << name << ": the part placed is the filter's frame";
        EXPECT_EQ(unloaded.ValueFilter(name)->GetDescription().toStdString(), GTL_LngStr("CUSTOMERSLISTWND", name))
            << name;
    }
    EXPECT_NE(dynamic_cast<TOwnValueFilterWnd*>(window.ValueFilter("NameFilter")), nullptr);
    EXPECT_EQ(dynamic_cast<TOwnValueFilterWnd*>(window.ValueFilter("AddressFilter")), nullptr)
        << "without a frame declared, the plain value filter's";
    EXPECT_EQ(window.ValueFilter("NoSuchFilter"), nullptr);
}

TEST_F(DeclaredListWindowValueFilters, TheTypedTextKeepsTheRowsWhoseCellHoldsWhatTheFilterCompares)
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
        Listcontrols::TListFilterWnd& filter = *window.ValueFilter(name);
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

TEST_F(DeclaredListWindowValueFilters, AChosenValueKeepsTheRowsOfThatValue)
{
    Listcontrols::TListFilterWnd& chosen = *window.ValueFilter("NameFilter");
    ASSERT_GE(chosen.Combo()->findText(QStringLiteral("Nowak")), 0) << "the column's values are offered";
    chosen.SelectValue(QStringLiteral("Nowak"));
    QTest::mouseClick(chosen.CheckButton(), Qt::LeftButton);
    ASSERT_TRUE(chosen.IsActive());
    EXPECT_EQ(window.Frame().GetRecordCount(), 1);
    QTest::mouseClick(chosen.CheckButton(), Qt::LeftButton);
    EXPECT_EQ(window.Frame().GetRecordCount(), 2);
}

} // namespace ValueFiltersTest
