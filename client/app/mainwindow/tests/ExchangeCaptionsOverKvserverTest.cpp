// The CSV data exchange window opened from the main window's command over a real kvserver, the
// client started in Polish and in English: the customers' columns, the receiver and payer ones among
// them, are captioned in the interface's language.
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"
#include "client/dictionaries/csv/CsvWndEx.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/ComputedFieldNames.h"
#include "shared/fieldnames/FieldIds.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace ExchangeCaptions {
namespace {

using namespace WindowsOverKvserver;
using Fieldnames::ComputedFieldId;

// The id is worked out at compile time from the field's name, so renaming the customer's "name"
// field breaks the build here instead of leaving a stale number in the tables below.
constexpr std::uint32_t NameColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();

struct TLanguageCase
{
    // What InterfaceLanguage() returns for the case: 0 for the Polish run, 1 for the English one.
    int code;
    // Also ends the test's name, so it must be unique among the cases and hold only characters
    // googletest accepts there, with no blanks.
    const char* name;
    // Column id -> its caption in that language.
    std::map<std::uint32_t, QString> captions;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TLanguageCase; otherwise a failure would show the parameter as raw bytes.
void PrintTo(const TLanguageCase& c, std::ostream* out)
{
    *out << c.name;
}

// Both cases list the same nine columns: the name, four of the receiver and four of the payer. A
// column added to one language should be added to the other, since each run checks just its own
// list.
const TLanguageCase Languages[] = {
    {0,
     "Polish",
     {{NameColumn, QStringLiteral("Imię/nazwisko/nazwa")},
      {ComputedFieldId<"customer_receiver_name">(), QStringLiteral("Odbiorca")},
      {ComputedFieldId<"customer_receiver_address">(), QStringLiteral("Adres odbiorcy")},
      {ComputedFieldId<"customer_receiver_nip">(), QStringLiteral("NIP odbiorcy")},
      {ComputedFieldId<"customer_receiver_use">(), QStringLiteral("Użyj odbiorcy")},
      {ComputedFieldId<"customer_payer_name">(), QStringLiteral("Płatnik")},
      {ComputedFieldId<"customer_payer_address">(), QStringLiteral("Adres płatnika")},
      {ComputedFieldId<"customer_payer_nip">(), QStringLiteral("NIP płatnika")},
      {ComputedFieldId<"customer_payer_use">(), QStringLiteral("Użyj płatnika")}}},
    {1,
     "English",
     {{NameColumn, QStringLiteral("Name")},
      {ComputedFieldId<"customer_receiver_name">(), QStringLiteral("Receiver")},
      {ComputedFieldId<"customer_receiver_address">(), QStringLiteral("Receiver's address")},
      {ComputedFieldId<"customer_receiver_nip">(), QStringLiteral("Receiver's VAT ID")},
      {ComputedFieldId<"customer_receiver_use">(), QStringLiteral("Use this receiver")},
      {ComputedFieldId<"customer_payer_name">(), QStringLiteral("Payer")},
      {ComputedFieldId<"customer_payer_address">(), QStringLiteral("Payer's address")},
      {ComputedFieldId<"customer_payer_nip">(), QStringLiteral("Payer's VAT ID")},
      {ComputedFieldId<"customer_payer_use">(), QStringLiteral("Use this payer")}}},
};

class ExchangeCaptionsOverKvserver : public TWindowsOverKvserver, public testing::WithParamInterface<TLanguageCase>
{
protected:
    int InterfaceLanguage() const override { return GetParam().code; }
};

TEST_P(ExchangeCaptionsOverKvserver, TheCustomersColumnsSpeakTheInterfacesLanguage)
{
    std::map<std::uint32_t, QString> shown;
    // Queued before the action is triggered, because the modal window holds trigger() until it is
    // closed. The captions are copied into a map outside the lambda, as they are compared after
    // the window has gone.
    GuiTest::AnswerModals({[&shown](QWidget& modal) {
        ASSERT_NE(dynamic_cast<Clientdictionaries::TCsvWndEx*>(&modal), nullptr) << modal.metaObject()->className();
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // The customers come first.
        EXPECT_EQ(GuiTest::Child<QComboBox>(modal, "CBDatabase").currentIndex(), 0);
        const QListWidget& columns = GuiTest::Child<QListWidget>(modal, "ColumnsList");
        for (int row = 0; row < columns.count(); ++row) {
            // The column's id travels in the item's user data, so the lookup depends neither on
            // the row's position nor on its text. Should an id occur twice, emplace keeps the
            // first caption.
            shown.emplace(columns.item(row)->data(Qt::UserRole).toUInt(), columns.item(row)->text());
        }
        // Esc leaves the window without running an exchange and lets trigger() return.
        QTest::keyClick(&GuiTest::Child<QComboBox>(modal, "CBDatabase"), Qt::Key_Escape);
    }});
    mainWindow->Action("AExchange")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // Goes from the expected captions to the shown ones: a missing or wrongly captioned column
    // fails, while further columns in the window are let through.
    for (const auto& [column, caption] : GetParam().captions) {
        const auto found = shown.find(column);
        // Must stop the test here, since the next line dereferences the iterator.
        ASSERT_NE(found, shown.end()) << column;
        EXPECT_EQ(found->second, caption) << column;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ExchangeCaptionsOverKvserver, testing::ValuesIn(Languages),
                         [](const testing::TestParamInfo<TLanguageCase>& language) { return std::string(language.param.name); });

} // namespace
} // namespace ExchangeCaptions
