// The price lists pick against a real kvserver on 127.0.0.1: the customer window's price list is
// picked with keys through the pick window, which offers every type there, and is saved with the
// customer; a choice restricted to general price lists offers only those; a cancelled pick keeps
// the choice; the pick at 100 % and 200 %.
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/pricelists/PriceListSelectFrame.h"
#include "client/dictionaries/pricelists/PriceListsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/PriceList.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;

// Stores one price list of each type, so that a filter on one type gives a different list from no
// filter, and a customer to save the choice with.
class PriceListsPickOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        generalId = SavePriceList("Hurt", 1);
        selectedId = SavePriceList("Dla stałych klientów", 2);
        Gxdataspace::TCustomer customer;
        customer.Prop<"name">().SetValue("Hurtownia Ąbc");
        customer.Prop<"address">().SetValue("Kraków");
        customer.Prop<"nip">().SetValue("779-000-00-14");
        customer.Prop<"country">().SetValue(161);
        customerId = ConnectionTest::Seed().Save(customer, {.dictionaryParam = 0});
    }
    // Type 1 is a general price list, type 2 one for selected purchasers.
    static std::uint32_t SavePriceList(const char* name, unsigned type)
    {
        Gxdataspace::TPriceList list;
        list.Prop<"name">().SetValue(name);
        list.Prop<"type">().SetValue(type);
        return ConnectionTest::Seed().Save(list, {.dictionaryParam = 0});
    }
    // Answers the pick: the keys it lists, then the row of key chosen with Enter (none: Esc).
    static GuiTest::TModalAction Pick(std::vector<std::int64_t>& listed, std::optional<std::uint32_t> key,
                                      const char* screenshot = nullptr)
    {
        // Runs after Pick has returned, so key and screenshot are captured by value. listed is a
        // reference: the caller's vector has to live until the modal is answered.
        return [&listed, key, screenshot](QWidget& host) {
            ASSERT_TRUE(GuiTest::ActivateWindow(host));
            // The modal is only the host dialog; the pick window is its child and is found by its
            // object name.
            auto& pick = GuiTest::Child<TPriceListsPickWnd>(host, "PriceListsPickWnd");
            Velmocommons::TSelectResultFrame& frame = pick.Frame();
            for (int row = 0; row < frame.GetRecordCount(); ++row)
                listed.push_back(frame.KeyOf(*frame.GetVisibleRecord(row)));
            if (screenshot != nullptr && QTest::qWaitFor([&frame] { return frame.ColumnsFitted(); })) {
                EXPECT_TRUE(GuiTest::SaveScreenshots(host, QString::fromLatin1(screenshot)));
            }
            // Both Esc and Enter go to the list itself, the way a keyboard user closes the pick.
            frame.List().setFocus();
            if (!key) {
                QTest::keyClick(&frame.List(), Qt::Key_Escape);
                return;
            }
            // Selected by key and not by row, so the test does not depend on how the list is
            // sorted.
            frame.SelectByKey(*key);
            QTest::keyClick(&frame.List(), Qt::Key_Return);
        };
    }

    std::uint32_t generalId = 0;
    std::uint32_t selectedId = 0;
    std::uint32_t customerId = 0;
};

TEST_F(PriceListsPickOverKvserver, TheCustomersPriceListIsPickedAndSavedWithTheCustomer)
{
    TCustomerWnd editor{server.connection};
    editor.FObjectId = customerId;
    editor.SetEditMode(1);
    editor.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(editor));
    TPriceListSelectFrame& choice = *editor.PriceListFrame;
    auto& pickButton = GuiTest::Child<QToolButton>(choice, "SBPick");
    ASSERT_TRUE(pickButton.isVisible());
    std::vector<std::int64_t> listed;
    // Queued before the key press, which returns only when the pick dialog has closed.
    GuiTest::AnswerModals({Pick(listed, selectedId, "PriceListsPickWnd")});
    pickButton.setFocus();
    QTest::keyClick(&pickButton, Qt::Key_Space);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The order of the rows is not under test. Once sorted, the keys match the expected pair
    // because the general price list was stored first and has the lower id.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::int64_t>{generalId, selectedId})) << "every type in the customer window";
    EXPECT_EQ(choice.GetSelectedId(), selectedId);

    ASSERT_TRUE(GuiTest::ActivateWindow(editor));
    QLineEdit& name = GuiTest::Child<QLineEdit>(*editor.CustomerFrame, "EName");
    name.setFocus();
    QTest::keyClick(&name, Qt::Key_Return);
    ASSERT_EQ(editor.result(), QDialog::Accepted) << "Enter saves";
    Gxdataspace::TCustomer stored;
    // Read into a new object from the server, which shows that the choice was saved with the
    // customer and not just shown in the window.
    stored.SetId(customerId);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.Prop<"price_list">().GetValue(), selectedId);
}

TEST_F(PriceListsPickOverKvserver, AGeneralOnlyChoiceOffersGeneralPriceListsAndACancelKeepsTheChoice)
{
    QWidget host;
    TPriceListsPickWnd pick{server.connection};
    // Owned by host as its parent, so it is not deleted here.
    auto* choice = new TPriceListSelectFrame(&host);
    choice->SetPickWindow(&pick);
    // Set before the pick is opened: the general price list is then the only key listed, while the
    // one of type 2 is left out.
    choice->FTypeFilter = 1;
    choice->SetDictionary();
    host.show();
    std::vector<std::int64_t> listed;
    GuiTest::AnswerModals({Pick(listed, generalId)});
    choice->ShowDictionary();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(listed, (std::vector<std::int64_t>{generalId}));
    EXPECT_EQ(choice->GetSelectedId(), generalId);

    // Pick appends, so the key from the first round is removed.
    listed.clear();
    GuiTest::AnswerModals({Pick(listed, std::nullopt)});
    choice->ShowDictionary();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The pick ended without a key, which must not be taken for choosing none: the earlier choice
    // stays instead of becoming 0.
    EXPECT_EQ(choice->GetSelectedId(), generalId);

    GuiTest::Child<QToolButton>(*choice, "SBClear").click();
    EXPECT_EQ(choice->GetSelectedId(), 0u) << "the clear button chooses none";
    EXPECT_TRUE(GuiTest::Child<QToolButton>(*choice, "SBPick").isVisible());
    // Taking the pick window away hides the button as well, since there would be nothing for it to
    // open; just above, with the choice cleared but the window still set, it was visible.
    choice->SetPickWindow(nullptr);
    EXPECT_FALSE(GuiTest::Child<QToolButton>(*choice, "SBPick").isVisible()) << "no pick window, no button";
}

} // namespace
