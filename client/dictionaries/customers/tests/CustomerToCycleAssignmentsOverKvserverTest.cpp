// The purchasers of a cyclic invoice against a real kvserver on 127.0.0.1: three customers picked
// at once in the customers pick window (opened on names and purchasers), an address of two lines
// shown on one, the buttons by the checked rows and the list's ends, the sort of C, A, B into
// A, B, C carrying the check marks; drawn at 100 % and 200 %.
#include "client/dictionaries/customers/CustomerToCycleAssignmentsFrame.h"
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"

#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/cycles/CustomerToCycleAssignment.h"
#include "shared/datamodel/cycles/InvoiceCycleOfDocuments.h"
#include "shared/datamodel/parties/Customer.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using Clientdictionaries::TCustomerToCycleAssignmentsFrame;
using Frame = TCustomerToCycleAssignmentsFrame;

// Puts the frame, its pick window and a cycle in memory together over a server holding three
// customers. The frame edits the cycle's own assignment list, so a test can change either side and
// read the result from the other.
class CustomerToCycleAssignmentsOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function; the macro ends this
        // one too, so nothing is saved to a server that did not start.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // From the order C, A, B sorting has to move every row: A from 1 to 0, B from 2 to 1, C
        // from 0 to 2. Only one address has a line break.
        for (const auto& [name, address] : {std::pair{"Cegielnia Cis", "Kraków"},
                                            std::pair{"Apteka Ala", "ul. Długa 1\r\n00-001 Warszawa"},
                                            std::pair{"Browar Bąk", "Żywiec"}}) {
            Gxdataspace::TCustomer customer;
            customer.Prop<"name">().SetValue(name);
            customer.Prop<"address">().SetValue(address);
            ASSERT_GT(ConnectionTest::Seed().Save(customer, {.dictionaryParam = 0}), 0u);
        }
        frame = new Frame(pick, &host);
        (new QVBoxLayout(&host))->addWidget(frame);
        frame->SetObjectList(cycle.GetAssignments());
        frame->RefreshItems();
        host.resize(640, 300);
        Velmocommons::GTL_UpdateMe(host);
        host.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(host));
    }

    QString Name(int row) { return frame->ListView().Items().GetItems(row).GetValues(Frame::NameColumn).toString(); }
    Listcontrols::TSmartListItem& Row(int row) { return frame->ListView().Items().GetItems(row); }
    QToolButton& Button(const char* name) const { return GuiTest::Child<QToolButton>(*frame, name); }
    // Up, down, delete, sort: the expected vectors in the tests are read in this order.
    std::vector<bool> Buttons() const
    {
        return {Button("BUp").isEnabled(), Button("BDown").isEnabled(), Button("BDelete").isEnabled(),
                Button("BSort").isEnabled()};
    }

    // The order of the members matters at the end: the host is destroyed before the cycle, the
    // pick window, the view and the editor, and takes the frame with it as its child, so the frame
    // does not outlive what it refers to.
    Clientdictionaries::TCustomerWnd editor{server.connection};
    Clientdictionaries::TCustomersListViewWnd view;
    Clientdictionaries::TCustomersPickWnd pick{server.recorder, editor, view};
    Gxdataspace::TInvoiceCycle cycle;
    Velmocommons::TBaseForm host{"InvoiceCycleWnd"};
    Frame* frame = nullptr;
};

TEST_F(CustomerToCycleAssignmentsOverKvserver, PickedPurchasersAreSortedWithTheirChecksAndTheButtonsFollow)
{
    std::uint32_t searchColumn = 0;
    int range = 0;
    QAbstractItemView::SelectionMode selection = QAbstractItemView::NoSelection;
    // The answer is queued before the click because the click opens the modal window. An ASSERT
    // inside it leaves only this lambda, so the values are copied out and compared after the
    // dialog has closed.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        searchColumn = pick.SearchColumn;
        range = pick.RelationRange;
        selection = pick.Frame().List().selectionMode();
        // The seeded customers were given no relation, and the purchasers range is still expected
        // to list all three.
        ASSERT_EQ(pick.Frame().GetRecordCount(), 3);
        pick.Frame().List().selectAll();
        pick.Frame().List().setFocus();
        QTest::keyClick(&pick.Frame().List(), Qt::Key_Return);
    }});
    QTest::mouseClick(frame->SBPick, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(searchColumn, 422u) << "the name filter";
    EXPECT_EQ(range, 1) << "purchasers";
    EXPECT_EQ(selection, QAbstractItemView::ExtendedSelection) << "several at once";
    ASSERT_EQ(frame->GetItemCount(), 3);
    EXPECT_EQ(cycle.GetAssignments()->GetItemCount(), 3);
    EXPECT_NE(cycle.GetAssignments()->GetItem(0)->Prop<"customer">().GetValue(), 0u);
    // The pick lists them as they were saved: C, A, B.
    ASSERT_EQ((std::vector<QString>{Name(0), Name(1), Name(2)}),
              (std::vector<QString>{QStringLiteral("Cegielnia Cis"), QStringLiteral("Apteka Ala"),
                                    QStringLiteral("Browar Bąk")}));
    EXPECT_EQ(Row(1).GetValues(Frame::AddressColumn).toString(), QStringLiteral("ul. Długa 1 00-001 Warszawa"));
    // Sorting depends on the number of rows, not on the checks, so it is on already.
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false, true})) << "nothing checked";
    Row(2).SetChecked(true);
    // The checks are set in code here, so UpdateButtons is called before each look at the buttons;
    // without it they could still show the state before the change.
    frame->UpdateButtons();
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, true, true})) << "the last row";
    Row(2).SetChecked(false);
    Row(0).SetChecked(true);
    frame->UpdateButtons();
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, true, true})) << "the first row";
    // Moving works on a single row, so with two checked both arrows go off, while deleting stays
    // on.
    Row(1).SetChecked(true);
    frame->UpdateButtons();
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true, true})) << "two checked";
    EXPECT_TRUE(GuiTest::SaveScreenshots(host, QStringLiteral("CustomerToCycleAssignmentsFrame")));

    // C (checked), A (checked), B: sorted A, B, C, the checks with their customers.
    QTest::mouseClick(&Button("BSort"), Qt::LeftButton);
    EXPECT_EQ((std::vector<QString>{Name(0), Name(1), Name(2)}),
              (std::vector<QString>{QStringLiteral("Apteka Ala"), QStringLiteral("Browar Bąk"),
                                    QStringLiteral("Cegielnia Cis")}));
    EXPECT_TRUE(Row(0).Checked()) << "Apteka Ala";
    EXPECT_FALSE(Row(1).Checked()) << "Browar Bąk";
    EXPECT_TRUE(Row(2).Checked()) << "Cegielnia Cis";
    // Read from the cycle, not from the grid: the sort has to reorder the assignments themselves
    // and not just the rows shown.
    EXPECT_EQ(cycle.GetAssignments()->GetItem(0)->GetCustomer()->Prop<"name">().GetValue(), "Apteka Ala");
}

TEST_F(CustomerToCycleAssignmentsOverKvserver, OneRowCannotBeSorted)
{
    // The row is added to the cycle directly, without the pick window, so RefreshItems has to
    // bring it into the grid before the button is read.
    Gxdataspace::TCustomerToCycleAssignment& only = *cycle.GetAssignments()->AddNew();
    only.GetCustomer()->Prop<"name">().SetValue("Apteka Ala");
    frame->RefreshItems();
    EXPECT_FALSE(Button("BSort").isEnabled());
}

TEST_F(CustomerToCycleAssignmentsOverKvserver, TheButtonsStandInOneRowUnderTheGridAndTheNoteUnderThem)
{
    // Rectangles are mapped to the frame, so widgets are compared in one coordinate system even
    // when they lie in different parents.
    const auto place = [&](QWidget& widget) { return QRect(widget.mapTo(frame, QPoint(0, 0)), widget.size()); };
    const QRect grid = place(frame->ListView());
    int left = -1;
    for (const char* name : {"SBPick", "BSort", "BUp", "BDown", "BDelete"}) {
        const QRect button = place(Button(name));
        // left holds the previous button's right edge, so strictly greater rules out an overlap as
        // well as a wrong order; the start of -1 lets the first button stand at 0.
        EXPECT_GT(button.left(), left) << name << " stands after the one before it";
        EXPECT_GT(button.top(), grid.bottom()) << name;
        EXPECT_EQ(button.center().y(), place(Button("SBPick")).center().y()) << name;
        left = button.right();
    }
    EXPECT_EQ(GuiTest::WithoutMnemonic(Button("BSort").text()), QStringLiteral("Sortuj"));
    EXPECT_EQ(GuiTest::WithoutMnemonic(Button("SBPick").text()), QStringLiteral("Słownik..."));
    auto& note = GuiTest::Child<QLabel>(*frame, "LOrderInformation");
    EXPECT_TRUE(note.isVisible());
    EXPECT_GT(place(note).top(), place(Button("SBPick")).bottom());
    EXPECT_TRUE(note.text().startsWith(QStringLiteral("Kolejność nabywców")));
}

} // namespace
