// The order window against a real kvserver on 127.0.0.1, typed key by key: an order of products A (23 %,
// stock 10) and B (8 %, stock 4) made by the order factory, 6 and 5 ordered, a raw material of 2.5 with 1
// processed and a device, three remarks each wrapped in language tags by its box's button; saved and opened
// again equal. An offer missing its purchaser asks before it saves, a draft does not; an order without a
// number never saves and opens the general tab; a date of issue the server refuses keeps the typed order
// unsaved, accepted it saves; a cancelled order stays cancelled; Esc on a typed order asks first and No keeps
// it; Save of a stored order lets its edit lock go. The advanced options exempt the order's items once the
// question is answered Yes (Enter, its default, answers No). A draft that saves without its purchaser is
// refused a printout; a new order's PDF saves it first, from its menus of plain PDF, signed PDF and e-mail;
// an order sent by e-mail reaches the fake SMTP server as its PDF and the typed address is stored into the
// purchaser. A purchaser completed from the customers dictionary by keys is stored, and the first save says
// the order's number.
#include "OrderWindowFixture.h"

#include "client/commons/email/RememberedSecrets.h"
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/framework/frames/dictionary/TranslationDictionaryMemoFrame.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "testsupport/client/CutTexts.h"
#include "testsupport/client/FakeSmtpAccount.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/OutputModals.h"
#include "testsupport/client/RefusingDatesConnection.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/mail/FakeSmtpServer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

using namespace OrderWindowTest;
using namespace Clientwarehouse;
using Gxdataspace::TOrder;

// Everything in drive works on the unsaved order; everything after NewOrder looks at the order
// loaded again by its id. A value that was shown but not stored would pass the first half and fail
// the second.
TEST_F(OrderWndOverKvserver, ATypedOrderIsSavedAndOpensAgainEqual)
{
    TOrderWindowHost host(*window);
    host.drive = [&] {
        // The rows come from the products handed to the factory, before any quantity is typed.
        ASSERT_EQ(Grid().GetItemCount(), 2);
        ASSERT_NO_FATAL_FAILURE(TypeSixAndFive());
        EXPECT_TRUE(GuiTest::TextsWhole(*window)) << "the sums beside or under the grid's buttons";
        EXPECT_TRUE(GuiTest::AmountsAlignedRight(*window));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("OrderWnd_products")));
        // The quantity is typed with a decimal comma. The remaining quantity is not among the
        // cells: the grid works it out as 2,5 less the processed 1, which the check below expects
        // as 1,5.
        ASSERT_NO_FATAL_FAILURE(AddMaterial("MaterialsFrame", "TSMaterials",
                                            {{TMaterialsFrame::NameCol, QStringLiteral("Drewno dębowe")},
                                             {TMaterialsFrame::UnitCol, QStringLiteral("m³")},
                                             {TMaterialsFrame::QtyCol, QStringLiteral("2,5")},
                                             {TMaterialsFrame::ProcessedCol, QStringLiteral("1")}}));
        auto& materials = Part<TMaterialsFrame>("MaterialsFrame");
        EXPECT_EQ(
            materials.ListView().Items().GetItems(0).GetValues(TMaterialsFrame::RemainingCol).toString(),
            QStringLiteral("1,5"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("OrderWnd_materials")));
        ASSERT_NO_FATAL_FAILURE(AddMaterial("DevicesFrame", "TSDevices",
                                            {{TMaterialsFrame::NameCol, QStringLiteral("Szlifierka")},
                                             {TMaterialsFrame::UnitCol, QStringLiteral("szt.")},
                                             {TMaterialsFrame::QtyCol, QStringLiteral("1")}}));
        // Both tabs use the same frame class, so the counts show that the device did not land
        // among the raw materials, nor the other way round.
        EXPECT_EQ(Part<TMaterialsFrame>("DevicesFrame").GetItemCount(), 1);
        EXPECT_EQ(materials.GetItemCount(), 1) << "each tab shows its own kind";
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("OrderWnd_devices")));
        OpenTab("TSMisc");
        // Each remark typed, selected and wrapped by its box's language tags button, by keys: the
        // menu opens on its first item, its second is EN, the third DE, the fifth U1.
        struct TRemark
        {
            const char* frame;
            const char* text;
            int menuPlace;
        };
        for (const TRemark& remark : {TRemark{"RemarksFrame", "Pilne – zażółć", 2},
                                      TRemark{"ProductionRemarksFrame", "Bez lakieru", 3},
                                      TRemark{"ManagementRemarksFrame", "Stały klient", 5}}) {
            auto& memo = Part<Velmocommons::TTranslationDictionaryMemoFrame>(remark.frame);
            auto& text = GuiTest::Child<QPlainTextEdit>(memo, "MText");
            TypeInto(&text, QString::fromUtf8(remark.text));
            // The tags are put around the selected text, so the whole remark is selected before
            // the button is pressed.
            QTest::keyClick(&text, Qt::Key_A, Qt::ControlModifier);
            bool chosen = false;
            // Armed before the button is pressed, because the open menu may hold that key press
            // until an item is chosen; the timer then fires while the menu is up. A failed ASSERT
            // inside leaves just the lambda, so chosen stays false and the wait below reports the
            // remark's frame.
            QTimer::singleShot(50, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                // The first item is already current, so place n takes n - 1 presses: one Down for
                // EN at 2, two for DE at 3, four for U1 at 5.
                for (int step = 1; step < remark.menuPlace; ++step)
                    QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
                chosen = true;
            });
            auto& tags = GuiTest::Child<QToolButton>(memo, "SBTranslationTags");
            tags.setFocus();
            QTest::keyClick(&tags, Qt::Key_Space);
            // The lambda holds references to this round's variables, so the round may not end
            // before it has run.
            EXPECT_TRUE(QTest::qWaitFor([&] { return chosen; })) << remark.frame;
        }
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("OrderWnd_misc")));
        OpenTab("TSOrder");
        EXPECT_TRUE(GuiTest::TextsWhole(*window));
        EXPECT_TRUE(GuiTest::AmountsAlignedRight(*window));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("OrderWnd")));
        // No answers are queued: an order with its purchaser and quantities is expected to save
        // without a question, even with more of B ordered than is in stock.
        ASSERT_NO_FATAL_FAILURE(Save());
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewOrder(host, 8);
    ASSERT_GT(id, 0u);

    Reload(id);
    const TOrder& order = Order();
    EXPECT_EQ(order.GetOrderData()->Prop<"status">().GetValue(), 8u);
    // No number was typed; it was given at the save.
    EXPECT_FALSE(order.Header<"serial_no">().GetValue().empty());
    EXPECT_EQ(order.GetRecipient()->Prop<"name">().GetValue(), "Pracownia „Źdźbło” s.c.");
    EXPECT_EQ(order.GetRecipient()->Prop<"nip">().GetValue(), "5260250274");
    ASSERT_EQ(order.GetItems()->CountNotDeleted(), 2);
    EXPECT_EQ(order.GetItems()->GetOrderItem(0)->GetProduct()->Prop<"name">().GetValue(), ProductA.name);
    // The quantities are stored as typed: 6 of 10 for the first product, and 5 for the second
    // although its stock is 4, so ordering is not cut down to the stock.
    EXPECT_EQ(order.GetItems()->GetOrderItem(0)->GetOrderedQuantity(), 6);
    EXPECT_EQ(order.GetItems()->GetOrderItem(1)->GetOrderedQuantity(), 5);
    EXPECT_EQ(order.GetItems()->GetOrderItem(1)->GetProduct()->Prop<"tax_rate">().GetValue(), 8);
    // The order keeps the rows of both tabs in one list and tells them apart by type. The loop
    // therefore counts each kind and does not rely on their order.
    ASSERT_EQ(order.GetMaterials()->GetItemCount(), 2);
    int raw = 0;
    int devices = 0;
    for (int index = 0; index < order.GetMaterials()->GetItemCount(); ++index) {
        const auto& material =
            dynamic_cast<const Gxdataspace::TMaterial&>(*order.GetMaterials()->GetItem(index));
        EXPECT_EQ(material.Prop<"owner">().GetValue(), 2u);
        if (material.Prop<"type">().GetValue() == RawMaterial) {
            ++raw;
            EXPECT_EQ(material.GetProduct()->Prop<"name">().GetValue(), "Drewno dębowe");
            EXPECT_EQ(material.GetProduct()->Prop<"unit_type">().GetValue(), "m³");
            EXPECT_EQ(material.GetQuantity(), 2.5);
            // The stored counterpart of the grid's 1,5: 2.5 ordered less 1 processed.
            EXPECT_EQ(material.GetUnprocessedQuantity(), 1.5);
        } else {
            ++devices;
            EXPECT_EQ(material.Prop<"type">().GetValue(), DeviceMaterial);
            EXPECT_EQ(material.GetProduct()->Prop<"name">().GetValue(), "Szlifierka");
        }
    }
    EXPECT_EQ(raw, 1);
    EXPECT_EQ(devices, 1);
    EXPECT_EQ(order.Header<"remarks">().GetValue(), "[EN]Pilne – zażółć[/EN]");
    EXPECT_EQ(order.GetOrderData()->Prop<"production_remarks">().GetValue(), "[DE]Bez lakieru[/DE]");
    EXPECT_EQ(order.GetOrderData()->Prop<"management_remarks">().GetValue(), "[U1]Stały klient[/U1]");
    // The grid was filled again from the loaded order, so this shows that the remaining quantity
    // survives the round trip through the server and not just the typing.
    EXPECT_EQ(Part<TMaterialsFrame>("MaterialsFrame")
                  .ListView()
                  .Items()
                  .GetItems(0)
                  .GetValues(TMaterialsFrame::RemainingCol),
              QStringLiteral("1,5"));
    EXPECT_FALSE(Button("BSave").isEnabled()) << "opened read-only";
}

// Both orders are saved with no purchaser typed, through the same window one after the other.
// Status 4 is the offer, whose question is answered Yes and which is then saved as it is; status 1
// is the draft, saved with no answer queued.
TEST_F(OrderWndOverKvserver, AnOfferAsksForItsPurchaserADraftDoesNot)
{
    for (const std::uint32_t status : {4u, 1u}) {
        TOrderWindowHost host(*window);
        // Lives outside drive because it is filled during NewOrder and read after it.
        QString question;
        host.drive = [&] {
            if (status == 4u)
                ASSERT_NO_FATAL_FAILURE(Save({GuiTest::PressAndKeep(QMessageBox::Yes, question)}));
            else
                ASSERT_NO_FATAL_FAILURE(Save());
        };
        const std::uint32_t id = NewOrder(host, status);
        EXPECT_GT(id, 0u) << status;
        if (status == 4u) {
            // Compared by its beginning alone, since the message goes on after these words.
            EXPECT_TRUE(
                question.startsWith(QStringLiteral("Nie podano wszystkich wymaganych danych zamawiającego")))
                << question.toStdString();
        }
    }
}

TEST_F(OrderWndOverKvserver, WithoutANumberNothingIsSaved)
{
    // Numbers typed by hand: the new order comes without one.
    settings.SeqNoMode = 0;
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        // Confirms the starting point: with this mode the window proposes no number, so the
        // refusal below comes from the missing number.
        EXPECT_TRUE(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").GetSerialNo().empty());
        // Leaves the general tab before saving. Without this the later check that the refusal
        // opens that tab would pass even if the window did nothing.
        OpenTab("TSProducts");
        QString error;
        ASSERT_NO_FATAL_FAILURE(Save({GuiTest::PressAndKeep(QMessageBox::Ok, error)}));
        EXPECT_EQ(error, QStringLiteral("Nie można zapisać zamówienia bez numeru kolejnego."));
        EXPECT_EQ(Part<QTabWidget>("PageControl").currentWidget(), &Part<QWidget>("TSOrder"));
        EXPECT_TRUE(window->isVisible());
        // An id of 0 means the order has not been stored; the refusal came before anything was
        // saved.
        EXPECT_EQ(Order().GetId(), 0u);
        // Esc asks before the typed order is discarded; No keeps it.
        QString question;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        // The key goes to the widget that has the focus, as it would from a keyboard, and to the
        // window itself when none has it.
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.get(),
                        Qt::Key_Escape);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(question.toStdString(), Velmocommons::GTL_LngStr("OBJECTBASEWND", "DiscardInputQuery"));
        EXPECT_TRUE(window->isVisible());
        // The text is still in its box, so No kept the input and not just the window.
        EXPECT_EQ(GuiTest::Child<QLineEdit>(Part<QWidget>("PurchaserFrame"), "EName").text(),
                  QStringLiteral("Pracownia „Źdźbło” s.c."));
        // Ends the drive by giving the order up, so NewOrder can return; its 0 then says that
        // neither the refused save nor Esc stored anything.
        CancelDiscarding();
    };
    EXPECT_EQ(NewOrder(host, 8), 0u);
}

TEST_F(OrderWndOverKvserver, ARefusedIssueDateKeepsTheTypedOrderAndAnAcceptedOneSavesIt)
{
    // Stands between the window and the recorded connection and refuses dates until refuse is
    // cleared, so one window can go through a refusal and then a successful save.
    ClientTest::TRefusingDates dates(server.recorder);
    // Replaces the fixture's window, which was built over the plain recorder. The host below is
    // made afterwards because it refers to the window that is current at that moment.
    window = std::make_unique<TOrderWnd>(dates, settings, *pick, nullptr);
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        QString refusal;
        ASSERT_NO_FATAL_FAILURE(Save({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)}));
        EXPECT_EQ(refusal, QString::fromUtf8(ClientTest::DateRefusal));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Order().GetId(), 0u);
        EXPECT_EQ(
            GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame"), "EName")
                .text(),
            QStringLiteral("Pracownia „Źdźbło” s.c."));
        // One save asks about the date once. The request names the kind of document, so the check
        // is made for an order.
        ASSERT_EQ(dates.asked.size(), 1u);
        EXPECT_EQ(ClientTest::TLoggedInKvServer::Field(dates.asked[0], "documenttype"),
                  std::to_string(TOrder::Kind));
        // The same typed order is saved again without retyping. The count of 2 shows that the
        // second save asks anew and does not reuse the earlier refusal.
        dates.refuse = false;
        ASSERT_NO_FATAL_FAILURE(Save());
        EXPECT_EQ(dates.asked.size(), 2u);
    };
    EXPECT_GT(NewOrder(host, 1), 0u);
}

// The order is made with status 8, changed to 256 in the window and stored. It is then opened for
// editing and saved once more, because a save of a stored order could put another status back.
TEST_F(OrderWndOverKvserver, ACancelledOrderStaysCancelled)
{
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        auto& status = Part<TOrderStatusFrame>("OrderStatusFrame");
        status.SelectValue(256);
        ASSERT_NO_FATAL_FAILURE(Save());
    };
    const std::uint32_t id = NewOrder(host, 8);
    ASSERT_GT(id, 0u);
    // Set by hand and not through Reload, which opens read-only: the second save needs an order
    // that can be edited.
    window->FLoadReadOnly = false;
    window->FExternalObject = nullptr;
    window->FObjectId = id;
    window->SetEditMode(1);
    EXPECT_EQ(Order().GetOrderData()->Prop<"status">().GetValue(), 256u);
    EXPECT_EQ(Part<TOrderStatusFrame>("OrderStatusFrame").GetSelectedValue(), 256);
    // No host shows the window this time, so the test does it before it presses Save.
    window->show();
    ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    ASSERT_NO_FATAL_FAILURE(Save());
    // The check above proved the first save; this one proves that saving the cancelled order again
    // left it at 256.
    Reload(id);
    EXPECT_EQ(Order().GetOrderData()->Prop<"status">().GetValue(), 256u);
}

// A progress window disables every window, the hidden kept ones too, after their documents were
// freed: the hidden grid reads no rows then, and the next order's grid offers its own commands.
TEST_F(OrderWndOverKvserver, AHiddenWindowDisabledAfterItsOrderWasFreedReadsNoRows)
{
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        ASSERT_NO_FATAL_FAILURE(Save());
    };
    ASSERT_GT(NewOrder(host, 8), 0u);
    ASSERT_FALSE(window->isVisible());
    // Changing the enabled state makes the hidden grid update its buttons, with the order already
    // gone. The pair of calls stands for a progress window that opens and closes.
    window->setEnabled(false);
    window->setEnabled(true);

    // Gathered inside the drive and checked after it, when the window has closed.
    bool dispatchEnabled = false;
    int rows = 0;
    TOrderWindowHost next(*window);
    next.drive = [&] {
        OpenTab("TSProducts");
        rows = Grid().GetItemCount();
        dispatchEnabled = GuiTest::Child<QToolButton>(Grid(), "BDispatchAndReturn").isEnabled();
        // Nothing was typed into this order, so the window is left with no answer queued for a
        // question about discarding.
        window->reject();
    };
    NewOrder(next, 8);
    // The two rows are the factory's two products: the grid that read no rows while hidden reads
    // the new order's rows again.
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(dispatchEnabled);
}

TEST_F(OrderWndOverKvserver, SavingAStoredOrderWithSaveLetsItsEditLockGo)
{
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        ASSERT_NO_FATAL_FAILURE(Save());
    };
    const std::uint32_t id = NewOrder(host, 8);
    ASSERT_GT(id, 0u);
    window->FLoadReadOnly = false;
    window->FExternalObject = nullptr;
    window->FObjectId = id;
    window->SetEditMode(1);
    // The rest of the test depends on this: an order opened read-only would hold no lock to
    // release.
    ASSERT_FALSE(Order().IsReadOnly()) << "opened for editing, under its lock";
    window->show();
    ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    TypeInto(&Part<QLineEdit>("EAgreement"), QStringLiteral("Umowa 7/2026"));
    // Marks where the recorded requests stand, so the search below leaves out those sent while the
    // order was created and opened.
    const std::size_t before = server.recorder.requests.size();
    ASSERT_NO_FATAL_FAILURE(Save());
    EXPECT_FALSE(window->isVisible());
    const std::vector<Datacore::TRequest> updates =
        server.recorder.RequestsOf(Protocol::ActionUpdateObject, before);
    // Exactly one update carries both the new agreement and the release of the lock; the lock is
    // not let go by a second update.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_TRUE(ClientTest::TLoggedInKvServer::HasField(updates[0], "dismiss"))
        << "the save that closes the window releases the lock, so another session may edit the order";
    Reload(id);
    EXPECT_EQ(Order().Header<"agreement">().GetValue(), "Umowa 7/2026");
}

TEST_F(OrderWndOverKvserver, TheAdvancedOptionsExemptTheOrder)
{
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        // The modals are nested: this answer works the options dialog, and while it runs it queues
        // answers for the question that the check box raises over that dialog. Each inner answer
        // is queued before the key that brings up its box.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& exempted = GuiTest::Child<QCheckBox>(modal, "CBExempted");
            exempted.setFocus();
            QString question;
            GuiTest::AnswerModals({[&question](QWidget& box) {
                ASSERT_TRUE(GuiTest::ActivateWindow(box));
                // The text is copied while the box exists and compared after it has closed.
                question = dynamic_cast<QMessageBox&>(box).text();
                // Enter is sent to the box itself and to no button, so it presses the default one.
                // That is how the test learns which answer is the default.
                QTest::keyClick(&box, Qt::Key_Return);
            }});
            QTest::keyClick(&exempted, Qt::Key_Space);
            ASSERT_TRUE(GuiTest::AllModalsAnswered()) << "exempting taxed items is asked about";
            EXPECT_EQ(question,
                      QStringLiteral("Zwolnienie z podatku zmieni stawkę VAT każdej pozycji dokumentu na "
                                     "„zw”, bez zmiany kwot brutto. Czy zwolnić cały dokument z podatku?"));
            EXPECT_FALSE(exempted.isChecked()) << "No is the default";
            // The question took the activation, so the dialog is activated again before the next
            // key. The second Space starts from an unchecked box, because No put it back.
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
            QTest::keyClick(&exempted, Qt::Key_Space);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
            ASSERT_TRUE(exempted.isChecked());
            // Once the order is exempt the choice of the invoice mode is shut.
            EXPECT_FALSE(GuiTest::Child<QWidget>(modal, "InvoiceModeFrame").isEnabled());
            GuiTest::Child<Clientdocuments::TExemptionTitleFrame>(modal, "ExemptionTitleFrame")
                .SelectValue(1);
            auto& passage = GuiTest::Child<QLineEdit>(modal, "EExemptionTitleDescription");
            TypeInto(&passage, QStringLiteral("art. 43 ust. 1 pkt 37"));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("AdvancedOrderWnd")));
            // Enter in the line edit accepts the dialog, which lets the click on the advanced
            // button below return.
            QTest::keyClick(&passage, Qt::Key_Return);
        }});
        QTest::mouseClick(&Part<QPushButton>("BAdvanced"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_NO_FATAL_FAILURE(Save());
    };
    const std::uint32_t id = NewOrder(host, 8);
    ASSERT_GT(id, 0u);
    Reload(id);
    EXPECT_TRUE(Order().GetOrderData()->Prop<"exempted">().GetValue());
    EXPECT_EQ(Order().GetOrderData()->Prop<"exemption_title_description">().GetValue(),
              "art. 43 ust. 1 pkt 37");
    // Both items are checked since they started from different rates: 23 for A and 8 for B both
    // end as the exempt rate.
    for (int index = 0; index < Order().GetItems()->GetItemCount(); ++index)
        EXPECT_EQ(Order().GetItems()->GetOrderItem(index)->GetProduct()->Prop<"tax_rate">().GetValue(),
                  Velmocommons::VatRateExempt);
}

// The same missing purchaser has two outcomes: the PDF is refused with a message, while Save goes
// through. The PDF is tried first, on the unsaved order, to show that the refusal also stops the
// save that a printout begins with.
TEST_F(OrderWndOverKvserver, ADraftWithoutItsPurchaserSavesButPrintsNothing)
{
    TOrderWindowHost host(*window);
    host.drive = [&] {
        QString refusal;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
        Part<QAction>("APdfOrder").trigger();
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(refusal, QStringLiteral("Nie podano wszystkich wymaganych danych zamawiającego."));
        // Still not stored: the purchaser is checked before the order would be saved for its PDF.
        EXPECT_EQ(Order().GetId(), 0u);
        EXPECT_EQ(Part<QTabWidget>("PageControl").currentWidget(), &Part<QWidget>("TSOrder"));
        ASSERT_NO_FATAL_FAILURE(Save());
    };
    EXPECT_GT(NewOrder(host, 1), 0u) << "Save asks nothing of a draft";
}

TEST_F(OrderWndOverKvserver, ANewOrdersPdfSavesItFirst)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The printer's own file differs from the one chosen in the dialog, so a text found in the
    // chosen file came from saving as PDF.
    GuiTest::UsePdfPrinter(folder.filePath(QStringLiteral("wydruk.pdf")));
    const QString chosen = folder.filePath(QStringLiteral("zamowienie.pdf"));
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        QMenu* menu = Part<QToolButton>("BPdfEmail").menu();
        QStringList entries;
        for (const QAction* entry : menu->actions()) {
            entries << GuiTest::WithoutMnemonic(entry->text());
            // Each entry of the button's menu is itself a menu. All three are held against the
            // same list of four documents, with a separator written as a dash before the last.
            QMenu* kinds = entry->menu();
            ASSERT_NE(kinds, nullptr) << entry->text().toStdString();
            QStringList captions;
            for (const QAction* action : kinds->actions())
                captions << (action->isSeparator() ? QStringLiteral("-")
                                                   : GuiTest::WithoutMnemonic(action->text()));
            EXPECT_EQ(captions, (QStringList{QStringLiteral("Kosztorys..."), QStringLiteral("Oferta..."),
                                             QStringLiteral("Zamówienie..."), QStringLiteral("-"),
                                             QStringLiteral("Zlecenie realizacji...")}));
        }
        EXPECT_EQ(entries,
                  (QStringList{QStringLiteral("Zapisz jako PDF"), QStringLiteral("Zapisz jako podpisany PDF"),
                               QStringLiteral("Wyślij e-mailem")}));
        // The one modal is the choice of the file. The order has its purchaser, so no question
        // comes before it.
        GuiTest::AnswerModals({GuiTest::ChooseFile(chosen)});
        Part<QAction>("APdfOrder").trigger();
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The order has its id while the window is still open: the PDF stored it, not the Save
        // button.
        EXPECT_NE(Order().GetId(), 0u);
        window->reject();
    };
    // Set before NewOrder, because the drive that makes the PDF runs inside it. With this off the
    // finished file is not opened in a viewer.
    Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    EXPECT_GT(NewOrder(host, 8), 0u) << "Cancel after the PDF's save answers OK";
    const std::optional<QString> text = GuiTest::PdfText(chosen);
    // Asserted before the text is read, since an empty optional means the file gave no text and
    // using it would not be valid.
    ASSERT_TRUE(text.has_value()) << chosen.toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("ZAMÓWIENIE nr"))) << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("Pracownia „Źdźbło” s.c."))) << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("Potwierdzam złożenie zamówienia"))) << text->toStdString();
}

TEST_F(OrderWndOverKvserver, AnOrderSentByEmailGoesAsItsPdfAndTheAddressIsStoredIntoThePurchaser)
{
    GuiTest::TQuietProgress quietProgress;
    // Takes the place of the fixture's progress for this test and is withdrawn below before the
    // local object goes out of scope.
    Docoutput::SetJobProgress(&quietProgress);
    MailTest::TFakeSmtpServer smtp(MailTest::TSmtpSecurity::Plain, "zamowienia@orvanta.pl", "Hasło SMTP");
    // The number comes at the first save, after the send window: the template gives the subject.
    GuiTest::UseFakeSmtpAccount(settings, smtp.Port(), "zamowienia@orvanta.pl", "Zamówienie",
                                "Zamówienie – Łódź", "Dzień dobry,\r\nw załączniku zamówienie.");
    Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString kept = folder.filePath(QStringLiteral("zamówienie.pdf"));
    TOrderWindowHost host(*window);
    std::uint32_t savedId = 0;
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        // Two boxes come one after the other: the send window, which gets the address and the path
        // for a copy of the PDF, and then the one asking for the mail password.
        GuiTest::AnswerModals({GuiTest::SendTo(QStringLiteral("zdzblo@pracownia.pl"), kept),
                               GuiTest::TypePassword(QStringLiteral("Hasło SMTP"))});
        Part<QAction>("AEmailOrder").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // Read while the window still holds the order and kept outside the drive for loading the
        // order later.
        savedId = Order().GetId();
        window->reject();
    };
    EXPECT_GT(NewOrder(host, 8), 0u) << "Cancel after the e-mail's save answers OK";
    // Undone before the first ASSERT that could leave the test early. The remembered password is
    // shared beyond this window, so a later test would otherwise find it and not be asked.
    Docoutput::SetJobProgress(nullptr);
    Clientcommons::RememberedSecrets().ForgetAll();
    ASSERT_GT(savedId, 0u) << "saved before its printout";
    const std::vector<MailTest::TReceivedMail> received = smtp.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Recipients, std::vector<std::string>{"zdzblo@pracownia.pl"});
    const MailTest::TParsedMail parsed = MailTest::ParseMail(received[0].Data);
    ASSERT_TRUE(parsed.Ok) << parsed.Error;
    EXPECT_EQ(parsed.Subject, "Zamówienie – Łódź");
    // The message text is the first part and the attachment the second.
    ASSERT_EQ(parsed.Parts.size(), 2u);
    // Compared byte for byte with the copy kept on disk, so the purchaser receives the very file
    // that was saved and not a second rendering.
    EXPECT_EQ(parsed.Parts[1].Bytes, TestSupport::ReadFile(kept.toStdString())) << "the PDF as it was saved";
    const std::optional<QString> text = GuiTest::PdfText(kept);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(QStringLiteral("ZAMÓWIENIE nr"))) << text->toStdString();
    // Loaded straight from the store, without the window, so the address cannot come from
    // something the window still remembers.
    TOrder stored;
    stored.SetId(savedId);
    ConnectionTest::Seed().Load(stored);
    ASSERT_NE(stored.GetRecipient(), nullptr);
    // The address was typed in the send window alone; the purchaser was typed with just a name, an
    // address and a tax number, so sending is what put it there.
    EXPECT_EQ(stored.GetRecipient()->Prop<"email">().GetValue(), "zdzblo@pracownia.pl")
        << "the address stored";
}

} // namespace

// The purchaser from the customers dictionary by keys: a few letters of the name typed, the one
// completion chosen with Down and Enter; the saved order holds the dictionary's purchaser, and its
// first save says its number in the row of buttons before the window closes.
TEST_F(OrderWndOverKvserver, APurchaserCompletedFromTypedLettersIsStored)
{
    Gxdataspace::TCustomer customer;
    customer.Prop<"name">().SetValue("Stolarnia „Wiórek” sp. j.");
    customer.Prop<"address">().SetValue("ul. Leśna 2, 85-001 Bydgoszcz");
    customer.Prop<"nip">().SetValue("5260250274");
    customer.Prop<"relation">().SetValue(1u);
    ASSERT_GT(ConnectionTest::Seed().Save(customer, {.dictionaryParam = 0}), 0u);
    // The editor and the view come before the pick that is built on them, and the pick before the
    // window that completes names from it.
    Clientdictionaries::TCustomerWnd customerEditor{server.recorder};
    Clientdictionaries::TCustomersListViewWnd customersView;
    Clientdictionaries::TCustomersPickWnd customersPick{server.recorder, customerEditor, customersView};
    window = std::make_unique<TOrderWnd>(server.recorder, settings, *pick, &customersPick);
    // The window belongs to the fixture and would outlive the picks local to this test. This guard
    // is declared after them, so it is destroyed before them and drops the window first, also when
    // an ASSERT leaves the test early.
    struct TWindowFirst
    {
        std::unique_ptr<TOrderWnd>& window;
        ~TWindowFirst() { window.reset(); } // it holds the pick
    } windowFirst{window};
    TOrderWindowHost host(*window);
    QString said;
    host.drive = [&] {
        auto& purchaser = Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame");
        ASSERT_TRUE(GuiTest::TabTo(GuiTest::Child<QLineEdit>(purchaser, "EName")));
        // The typed letters are lower case and from inside the name: they find „Wiórek”, which
        // stands after another word and starts with a capital, so the completion matches anywhere
        // in the name and ignores case.
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(purchaser, "EName"), QStringLiteral("wiór"));
        QAbstractItemView* popup = GuiTest::Child<QLineEdit>(purchaser, "EName").completer()->popup();
        // The list may appear some time after the last letter, so the test waits for it; keys sent
        // earlier would find no popup.
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); })) << "no completion shown";
        // No row is taken for granted as current: Down moves to the one completion and Enter
        // chooses it. Both go to the popup, which has the keyboard while it is shown.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        EXPECT_EQ(GuiTest::Child<QLineEdit>(purchaser, "EName").text(),
                  QStringLiteral("Stolarnia „Wiórek” sp. j."));
        // The tax number was not typed, so its presence shows that the whole dictionary entry was
        // taken and not just the name.
        EXPECT_EQ(GuiTest::Child<QLineEdit>(purchaser, "ENIP").text(), QStringLiteral("5260250274"));
        ASSERT_NO_FATAL_FAILURE(Save());
        // The window is hidden by the save and not destroyed, so the note can still be read from
        // its label. It is copied now because Reload below uses the same window again.
        said = Part<QLabel>("LSavedNote").text();
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewOrder(host, 8);
    ASSERT_GT(id, 0u);
    Reload(id);
    EXPECT_EQ(Order().GetRecipient()->Prop<"name">().GetValue(), "Stolarnia „Wiórek” sp. j.");
    EXPECT_EQ(Order().GetRecipient()->Prop<"nip">().GetValue(), "5260250274");
    EXPECT_EQ(Order().GetRecipient()->Prop<"address">().GetValue(), "ul. Leśna 2, 85-001 Bydgoszcz");
    // The number in the note is compared with the one loaded from the server, so the note must
    // give the number under which the order was really stored.
    EXPECT_EQ(said,
              QString::fromStdString("Zapisano dokument " + Order().Header<"serial_no">().GetValue() + "."));
}
