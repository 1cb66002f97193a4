// The number template editor and the document number field against a real kvserver on 127.0.0.1:
// the example is asked for once after typing stops, never while a template is being shown, Cancel
// restores the list and OK keeps it for the settings; the field in the three numbering modes.
#include "client/numbering/AccountWnd.h"
#include "client/numbering/NumberingHints.h"
#include "client/numbering/SeqNoModeFrame.h"
#include "client/numbering/SeqNoTemplatesWnd.h"
#include "client/numbering/SerialNoFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/dates/DateUtils.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Clientnumbering;
using ClientTest::TLoggedInKvServer;

// Counts over everything recorded so far, so the tests take a count beforehand and compare the
// difference.
std::size_t ExampleRequests(const TLoggedInKvServer& server)
{
    std::size_t count = 0;
    for (const Datacore::TRequest& request : server.recorder.requests) {
        count += TLoggedInKvServer::Field(request, "exaction") == "1" ? 1 : 0;
    }
    return count;
}

// The current month's suffix of the default templates.
std::string ThisMonth()
{
    const Velmocommons::TDateParts today = Velmocommons::DecodeDate(Velmocommons::Now());
    char text[16];
    // Zero-padded like the server's answer: March 2024 gives /03/2024.
    std::snprintf(text, sizeof text, "/%02d/%04d", today.month, today.year);
    return text;
}

class NumberingWindows : public ClientTest::TKvServerWindowTest
{
protected:
    // Shows the editor modally; step runs on it once it is up.
    void RunEditor(TSeqNoTemplatesWnd& editor, const std::function<void(TSeqNoTemplatesWnd&)>& step)
    {
        // Queued before exec, the step runs once the dialog's event loop turns. exec blocks until
        // the dialog closes, which keeps the captured references alive and obliges each step to
        // end with Escape or OK.
        QTimer::singleShot(0, &editor, [&] {
            step(editor);
        });
        editor.exec();
    }

    // New for each test, as gtest builds a fresh fixture, so templates saved by one test don't
    // reach the next.
    Companysettings::TMySettings settings;
};

TEST_F(NumberingWindows, TheExampleFollowsTypingWithOneRequestAndCancelRestoresTheList)
{
    // The recorder serves as the connection, which is how ExampleRequests sees what the window
    // sends.
    TSeqNoTemplatesWnd editor(server.recorder);
    Velmocommons::GTL_UpdateMe(editor);
    editor.LoadTemplates(settings);
    RunEditor(editor, [&](TSeqNoTemplatesWnd& shown) {
        ASSERT_TRUE(GuiTest::ActivateWindow(shown));
        EXPECT_EQ(shown.CBDocumentType->currentText(), "Faktura VAT");
        EXPECT_EQ(shown.EPrefix->text(), "FV/");
        // Showing the window starts the timer as well; waiting here keeps that request out of the
        // count below.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.ExamplePending(); }));
        EXPECT_EQ(Velmocommons::ToStdString(shown.EExample->text()), "FV/1" + ThisMonth());
        const std::size_t before = ExampleRequests(server);
        shown.EPrefix->setFocus();
        // Selected text is replaced by the first key, so the prefix becomes Ś/ rather than FV/Ś/.
        shown.EPrefix->selectAll();
        GuiTest::TypeText(shown.EPrefix, QStringLiteral("Ś/"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.ExamplePending(); }));
        // Two keys, each restarting the pause, end in a single request.
        EXPECT_EQ(ExampleRequests(server), before + 1);
        EXPECT_EQ(Velmocommons::ToStdString(shown.EExample->text()), "Ś/1" + ThisMonth());
        EXPECT_TRUE(GuiTest::SaveScreenshots(shown, QStringLiteral("SeqNoTemplatesWnd")));
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    // Saving after Cancel writes the restored list: the prefix must be FV/ again, though Ś/ was
    // stored in the working list while typing.
    editor.SaveTemplates(settings);
    EXPECT_EQ(settings.SeqNoTemplates().FindByType(1)->Prefix, "FV/");
}

TEST_F(NumberingWindows, ShowingAnotherKindSendsOneRequestAndOkKeepsThePadding)
{
    TSeqNoTemplatesWnd editor(server.recorder);
    Velmocommons::GTL_UpdateMe(editor);
    editor.LoadTemplates(settings);
    RunEditor(editor, [&](TSeqNoTemplatesWnd& shown) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.ExamplePending(); }));
        const std::size_t before = ExampleRequests(server);
        // Filling the controls of the margin invoice stores nothing and asks once.
        shown.CBDocumentType->setCurrentIndex(3);
        // Filled within setCurrentIndex; index 3 is document type 9, the type looked up at the
        // end.
        EXPECT_EQ(shown.EPrefix->text(), "M/");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.ExamplePending(); }));
        EXPECT_EQ(ExampleRequests(server), before + 1);
        // The template is stored unpadded, so the box starts unticked and the digits are disabled.
        EXPECT_FALSE(shown.UDLPadding->isEnabled());
        // A real click is needed, since the window listens to clicked, which setChecked doesn't
        // emit.
        QTest::mouseClick(shown.CBLPadding, Qt::LeftButton);
        EXPECT_TRUE(shown.UDLPadding->isEnabled());
        // Goes through valueChanged to PaddingChanged, which stores it as the box is now ticked; 4
        // digits turn 1 into 0001.
        shown.UDLPadding->setValue(4);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.ExamplePending(); }));
        EXPECT_EQ(Velmocommons::ToStdString(shown.EExample->text()), "M/0001" + ThisMonth());
        QTest::mouseClick(shown.BOK, Qt::LeftButton);
    });
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    editor.SaveTemplates(settings);
    EXPECT_EQ(settings.SeqNoTemplates().FindByType(9)->Padding, 4U);
    EXPECT_EQ(settings.SeqNoTemplates().FindByType(9)->Prefix, "M/");
}

TEST_F(NumberingWindows, TheNumberFieldFollowsTheNumberingMode)
{
    // The frame refers to the settings, so each mode set below counts from the next SetDocument
    // call.
    TSerialNoFrame frame(server.recorder, settings);
    Gxdataspace::TRegularInvoice invoice;
    invoice.Header<"document_type">().SetValue(1);
    invoice.Header<"date_of_issue">().SetValue(*Velmocommons::TryEncodeDate(2024, 3, 5));
    settings.SeqNoMode = 2;
    frame.SetDocument(&invoice, 0);
    // The date comes from the invoice: /03/2024 whatever the day the test runs.
    EXPECT_EQ(frame.GetSerialNo(), "FV/1/03/2024");
    EXPECT_TRUE(GuiTest::Child<QLineEdit>(frame, "ESerialNo").isReadOnly());
    settings.SeqNoMode = 1;
    frame.SetDocument(&invoice, 0);
    // Mode 1 asks for the latest number; none is there for this kind, so the field stays empty but
    // can be typed in.
    EXPECT_EQ(frame.GetSerialNo(), "");
    EXPECT_FALSE(GuiTest::Child<QLineEdit>(frame, "ESerialNo").isReadOnly());
    settings.SeqNoMode = 0;
    frame.SetDocument(&invoice, 0);
    EXPECT_EQ(frame.GetSerialNo(), "");
    // A stored document shows its own number in every mode.
    invoice.SetId(7);
    invoice.Header<"serial_no">().SetValue("FV/9/2024");
    settings.SeqNoMode = 2;
    // Type 1 matches the invoice's own kind, so the id outweighs automatic numbering. With another
    // expected type the field would propose a new number.
    frame.SetDocument(&invoice, 1);
    EXPECT_EQ(frame.GetSerialNo(), "FV/9/2024");
    EXPECT_EQ(frame.KindFilter(), 1U << 1);
    // isVisibleTo asks whether the button would show with its parent; isVisible would be false
    // here in any case, as the frame is never shown.
    EXPECT_FALSE(GuiTest::Child<QToolButton>(frame, "SBSearch").isVisibleTo(&frame));
    frame.SetShowSearch(true);
    EXPECT_TRUE(GuiTest::Child<QToolButton>(frame, "SBSearch").isVisibleTo(&frame));
}

// Before, the first key typed into an empty number opened the hint, which then took the keys typed
// after it. Typing offers nothing; F1 in the number offers it.
TEST_F(NumberingWindows, F1InTheNumberOffersTheAutonumberingHintAndTypingNever)
{
    // No document is set, so the field is editable.
    TSerialNoFrame frame(server.recorder, settings);
    frame.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    std::vector<std::pair<TNumberingHint, QWidget*>> offers;
    SetNumberingHintOffer([&](TNumberingHint hint, QWidget& caller) { offers.emplace_back(hint, &caller); });
    // The offer handler outlives the test and refers to the local offers, so it is removed on
    // every way out, a failed ASSERT included.
    struct TUnset
    {
        ~TUnset() { SetNumberingHintOffer({}); }
    } unset;
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(frame, "ESerialNo"), QStringLiteral("FV/Ł/1"));
    QTest::keyClick(&GuiTest::Child<QLineEdit>(frame, "ESerialNo"), Qt::Key_Backspace);
    QTest::keyClick(&GuiTest::Child<QLineEdit>(frame, "ESerialNo"), Qt::Key_2);
    EXPECT_EQ(frame.GetSerialNo(), "FV/Ł/2") << "every key typed reached the number";
    EXPECT_TRUE(offers.empty()) << "typing offers no hint";
    QTest::keyClick(&GuiTest::Child<QLineEdit>(frame, "ESerialNo"), Qt::Key_F1);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers.front().first, TNumberingHint::Autonumbering);
    // The frame, not its line edit, is named as the caller, since eventFilter passes itself.
    EXPECT_EQ(offers.front().second, &frame);
    EXPECT_EQ(frame.GetSerialNo(), "FV/Ł/2");
}

TEST_F(NumberingWindows, TheModeFrameGivesOnlyItsThreeModes)
{
    TSeqNoModeFrame frame;
    int changes = 0;
    frame.OnChange = [&](TSeqNoModeFrame&) { ++changes; };
    frame.SetSeqNoMode(2);
    EXPECT_EQ(frame.GetSeqNoMode(), 2);
    frame.SetSeqNoMode(5);
    EXPECT_EQ(frame.GetSeqNoMode(), 2);
    // Only a pick by the user reports a change.
    EXPECT_EQ(changes, 0);
    // Index -1 is a combo box with nothing picked, which reads as mode 0.
    frame.CBSeqNoMode->setCurrentIndex(-1);
    EXPECT_EQ(frame.GetSeqNoMode(), 0);
}

TEST_F(NumberingWindows, TheAccountWindowRefusesABlankNumber)
{
    TAccountWnd window;
    Velmocommons::GTL_UpdateMe(window);
    // Blanks alone count as no number. Below, the outer blanks are cut while the inner ones stay.
    window.SetAccount("   ");
    EXPECT_FALSE(window.BOK->isEnabled());
    window.SetAccount(" 61 1090 1014 0000 0712 1981 2874 ");
    EXPECT_TRUE(window.BOK->isEnabled());
    EXPECT_EQ(window.Account(), "61 1090 1014 0000 0712 1981 2874");
}

} // namespace
