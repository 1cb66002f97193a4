// The pick windows' cancel button in the interface's language over a real kvserver, the client
// started in Polish and in English: the customers' pick opened from a new VAT invoice's purchaser
// button shows it and, pressed by keys, leaves the purchaser unpicked; the stock items' and the
// overdue invoices' picks of the main window's windows show it too, and the stock events list's
// button that runs the same action keeps its own "Zamknij" / "Close".
#include "client/app/mainwindow/tests/KeySteps.h"
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "shared/datamodel/parties/Customer.h"
#include "testsupport/connection/SeedStore.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace PickCancel {
namespace {

using namespace WindowsOverKvserver;
using KeySteps::Press;

struct TLanguageCase
{
    int code;
    const char* name;
    QString cancel;
    // The stock events list's button, which runs the same action.
    QString close;
};

void PrintTo(const TLanguageCase& c, std::ostream* out)
{
    *out << c.name;
}

const TLanguageCase Languages[] = {
    {0, "Polish", QStringLiteral("Anuluj"), QStringLiteral("Zamknij")},
    {1, "English", QStringLiteral("Cancel"), QStringLiteral("Close")},
};

// The button's text without its letter's marker.
QString Shown(const QPushButton& button)
{
    return QString(button.text()).remove(QLatin1Char('&'));
}

class PickCancelOverKvserver : public TWindowsOverKvserver, public testing::WithParamInterface<TLanguageCase>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TWindowsOverKvserver::SetUp());
        Gxdataspace::TCustomer customer;
        customer.Prop<"name">().SetValue("Apteka „Pod Orłem” s.c.");
        // A purchaser.
        customer.Prop<"relation">().SetValue(1u);
        ASSERT_GT(seed.Save(customer, {.dictionaryParam = 0}), 0u);
        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
    }
    int InterfaceLanguage() const override { return GetParam().code; }

    ConnectionTest::TSeedStore seed{connection};
};

TEST_P(PickCancelOverKvserver, TheCustomersPickCancelsInTheInterfacesLanguage)
{
    QString shown;
    QString named = QStringLiteral("not read");
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& party = GuiTest::Child<Clientdictionaries::TCustomerFrame>(modal, "PurchaserFrame");
        GuiTest::AnswerModals({[&shown](QWidget& pickModal) {
            auto& cancel = GuiTest::Child<QPushButton>(pickModal, "BCancel");
            shown = Shown(cancel);
            if (GuiTest::ActivateWindow(pickModal) && GuiTest::TabTo(cancel)) {
                Press(Qt::Key_Space);
            }
            // A pick the keys did not close is closed, so that the test goes on.
            if (auto* dialog = qobject_cast<QDialog*>(&pickModal); dialog != nullptr && dialog->isVisible()) {
                ADD_FAILURE() << "Space on the cancel button left the pick open";
                dialog->reject();
            }
        }});
        EXPECT_TRUE(GuiTest::TabTo(GuiTest::Child<QToolButton>(party, "SBName")));
        Press(Qt::Key_Space);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        named = GuiTest::Child<QLineEdit>(party, "EName").text();
        if (auto* dialog = qobject_cast<QDialog*>(&modal))
            dialog->reject();
    }});
    mainWindow->Action("ANewVAT")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shown, GetParam().cancel);
    EXPECT_EQ(named, QString()) << "cancelled, nothing picked";
}

TEST_P(PickCancelOverKvserver, TheOtherPicksCancelInTheInterfacesLanguage)
{
    for (const char* pick : {"StockItemsPickWnd", "OverdueInvoicesPickWnd", "SuppliersPickWnd"}) {
        QWidget& window = mainWindow->Registry().KeptWindow(pick);
        EXPECT_EQ(Shown(GuiTest::Child<QPushButton>(window, "BCancel")), GetParam().cancel) << pick;
    }
}

TEST_P(PickCancelOverKvserver, TheStockEventsListClosesUnderItsOwnCaption)
{
    QWidget& window = mainWindow->Registry().KeptWindow("StockItemEventsListWnd");
    EXPECT_EQ(Shown(GuiTest::Child<QPushButton>(window, "BClose")), GetParam().close);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PickCancelOverKvserver, testing::ValuesIn(Languages),
                         [](const testing::TestParamInfo<TLanguageCase>& language) { return std::string(language.param.name); });

} // namespace
} // namespace PickCancel
