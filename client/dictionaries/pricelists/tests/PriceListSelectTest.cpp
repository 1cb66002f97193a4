// The dialog that sets a document's price list: the enabled choices, the relation it opens on when the
// preset one is not allowed, and OK refusing an arbitrary relation without a price list (the window
// over a real kvserver on 127.0.0.1 for its price lists).
#include "client/dictionaries/pricelists/PriceListSelectFrame.h"
#include "client/dictionaries/pricelists/PriceListSelectRules.h"
#include "client/dictionaries/pricelists/PriceListSelectWnd.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;

// An allowed preset is kept; otherwise the choice moves on to the next relation and wraps round to
// 0. Preset 1 with {false, true} shows 2, with {false, false} it passes 2 as well and ends at 0,
// and preset 2 with {true, false} goes to 0, not back to 1. Relation 0 has no flag, so there is
// always one to show.
TEST(PriceListSelectRules, ARelationNotAllowedOpensOnTheNextOne)
{
    struct TCase
    {
        int preset;
        // Arbitrary (relation 1) first, then customer bound (relation 2).
        TPriceListChoicesAllowed allowed;
        int shown;
    } const cases[] = {
        {2, {true, false}, 0}, {1, {false, true}, 2},  {1, {false, false}, 0},
        {1, {true, true}, 1},  {0, {false, false}, 0}, {2, {false, true}, 2},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ShownPriceListRelation(c.preset, c.allowed), c.shown) << c.preset;
    }
}

TEST(PriceListSelectRules, ThePriceListGoesWithTheArbitraryRelationOnly)
{
    EXPECT_TRUE(PriceListSelectState(1, {true, true}).priceListEnabled);
    EXPECT_FALSE(PriceListSelectState(0, {true, true}).priceListEnabled);
    EXPECT_FALSE(PriceListSelectState(1, {false, true}).priceListEnabled);
    EXPECT_FALSE(PriceListSelectState(1, {true, false}).customerBoundEnabled);
    // Id 0 stands for no price list. It blocks OK for relation 1 only; relation 2 is confirmed
    // without one.
    EXPECT_FALSE(CanConfirmPriceList(1, 0));
    EXPECT_TRUE(CanConfirmPriceList(1, 7));
    EXPECT_TRUE(CanConfirmPriceList(2, 0));
}

TEST(PriceListSelectWndOverKvserver, OkRefusesAnArbitraryRelationWithoutAPriceList)
{
    Gxdataspace::RegisterDataModel();
    ClientTest::TLoggedInKvServer server;
    ASSERT_TRUE(server.Ready()) << server.Output();
    GuiTest::UseClientLanguages(0);
    TPriceListSelectWnd dialog;
    dialog.FAllowed = {.arbitrary = true, .customerBound = false};
    dialog.SetPriceListId(0);
    dialog.SetRelation(2);
    QString message;
    // Runs inside exec() below, so these checks see the dialog as it opened, with the preset
    // relation 2 already replaced.
    GuiTest::AnswerModals({[&](QWidget&) {
        EXPECT_TRUE(dialog.RBNone->isChecked()) << "customer bound is not allowed";
        EXPECT_FALSE(dialog.RBCustomer->isEnabled());
        EXPECT_FALSE(dialog.PriceListSelectFrame->isEnabled());
        dialog.RBArbitrary->click();
        EXPECT_TRUE(dialog.PriceListSelectFrame->isEnabled());
        EXPECT_TRUE(GuiTest::SaveScreenshots(dialog, QStringLiteral("PriceListSelectWnd")));
        // Armed from within the outer answer, just before the click that raises the message box:
        // click() does not return until that box is closed.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        dialog.BOK->click();
        EXPECT_TRUE(dialog.isVisible());
        // Relation 0 needs no price list, so this second OK is accepted and ends exec().
        dialog.RBNone->click();
        dialog.BOK->click();
    }});
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(message, QStringLiteral("Wybierz cennik."));
    EXPECT_EQ(dialog.GetRelation(), 0);
}

} // namespace
