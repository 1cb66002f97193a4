// The small invoice frames offscreen: the kind filter's entries, colours and keys, the scope combo
// with its undefined entry, the calculation method combo with its hint window, and the method
// selection frame's radio buttons, titles and picture marks.
#include "client/documents/invoicemode/InvoiceModeFrame.h"
#include "client/documents/invoicemode/InvoiceModeSelectionFrame.h"
#include "client/sales/frames/documents/InvoiceScopeFrame.h"
#include "client/sales/frames/documents/InvoiceTypeFrame.h"

#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

// The language is chosen anew before each test, and the Polish texts the tests compare with depend
// on it.
class InvoiceFramesTest : public testing::Test
{
protected:
    // SetUp runs before the test body, so language 0 is in force by the time a test builds its
    // frame.
    void SetUp() override { GuiTest::UseClientLanguages(0); }

    // On the indicator: a radio button takes a click on its indicator and text only.
    static void ClickRadio(QRadioButton& radio)
    {
        // The point lies 4 pixels from the left edge and halfway down: a button 20 pixels high is
        // clicked at (4, 10). The centre of a wide button could fall beyond its text, where the
        // click would choose nothing.
        QTest::mouseClick(&radio, Qt::LeftButton, {}, QPoint(4, radio.height() / 2));
    }
};

TEST_F(InvoiceFramesTest, TheKindFilterMapsEntriesAndColoursThem)
{
    TInvoiceTypeFrame frame;
    ASSERT_EQ(frame.CBInvoiceType->count(), 11);
    EXPECT_EQ(frame.GetDocumentKind(), 0u);
    // The entry is found by its text, so the test presumes nothing about its place in the list. A
    // missing text would give -1, and setCurrentIndex(-1) clears the choice.
    frame.CBInvoiceType->setCurrentIndex(frame.CBInvoiceType->findText(QStringLiteral("VAT marża")));
    EXPECT_EQ(frame.GetDocumentKind(), 9u);
    frame.SelectDocumentKind(6);
    EXPECT_EQ(frame.CBInvoiceType->currentText(), QStringLiteral("F-ry pro forma"));
    // The combo has no entry for kind 23, so the kind 6 chosen just before must stay. The check
    // works only in this order.
    frame.SelectDocumentKind(23);
    EXPECT_EQ(frame.GetDocumentKind(), 6u);
    // Unlike 23, 0 has an entry of its own. It also puts the combo where the key press further
    // down must start: one step down from here is kind 1.
    frame.SelectDocumentKind(0);
    EXPECT_EQ(frame.CBInvoiceType->currentText(), QStringLiteral("Wszystkie"));
    struct TCase
    {
        const char* text;
        QColor colour;
    };
    for (const TCase& c : {TCase{"F-ry korygujące", QColor(0x80, 0, 0)}, TCase{"VAT RR", QColor(0, 0x81, 0)},
                           TCase{"F-ry pro forma", QColor(0x50, 0x50, 0x50)}, TCase{"Noty korygujące", QColor(0xA8, 0x60, 0)},
                           TCase{"VAT", QColor(0, 0, 0x81)}}) {
        // A text the combo lacks fails here too: findText gives -1, itemData then gives an empty
        // variant, and the invalid colour read from it equals none of those in the table.
        const int entry = frame.CBInvoiceType->findText(QString::fromUtf8(c.text));
        EXPECT_EQ(frame.CBInvoiceType->itemData(entry, Qt::ForegroundRole).value<QColor>(), c.colour) << c.text;
    }
    int changes = 0;
    // The handler is set only after the choices made by code, so the count covers the single key
    // press.
    frame.OnChange = [&](TInvoiceTypeFrame&) { ++changes; };
    frame.resize(220, frame.sizeHint().height());
    frame.show();
    frame.CBInvoiceType->setFocus();
    QTest::keyClick(frame.CBInvoiceType, Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(frame.GetDocumentKind(), 1u);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("InvoiceTypeFrame")));
}

TEST_F(InvoiceFramesTest, TheScopeStartsUndefined)
{
    TInvoiceScopeFrame frame;
    ASSERT_EQ(frame.CBDictionary().count(), 4);
    EXPECT_EQ(frame.CBDictionary().currentText(), QStringLiteral("(nieokreślony)"));
    EXPECT_EQ(frame.GetSelectedValue(), 0);
    const QString polish[] = {QStringLiteral("całość"), QStringLiteral("częściowa"), QStringLiteral("końcowa")};
    // The array starts at scope 1, hence the shift: scope 2 is compared with polish[1],
    // "częściowa".
    for (int scope = 1; scope <= 3; ++scope) {
        frame.SelectValue(scope);
        EXPECT_EQ(frame.CBDictionary().currentText(), polish[scope - 1]);
    }
    // The loop leaves scope 3 chosen, so this checks that the undefined entry can be chosen again
    // and is not just the starting state.
    frame.SelectValue(0);
    EXPECT_EQ(frame.CBDictionary().currentIndex(), 0);
    frame.resize(220, frame.sizeHint().height());
    frame.show();
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("InvoiceScopeFrame")));
}

TEST_F(InvoiceFramesTest, TheMethodComboKeepsItsChoiceForUnknownMethods)
{
    Clientdocuments::TInvoiceModeFrame frame;
    EXPECT_EQ(frame.GetInvoiceMode(), 1u);
    // Methods count from 1 and combo entries from 0, so method 2 must sit at index 1. Each method
    // is checked both on the combo and through the getter.
    for (std::uint32_t mode = 1; mode <= 3; ++mode) {
        frame.SetInvoiceMode(mode);
        EXPECT_EQ(GuiTest::Child<QComboBox>(frame, "CBInvoiceMode").currentIndex(), static_cast<int>(mode) - 1);
        EXPECT_EQ(frame.GetInvoiceMode(), mode);
    }
    // The loop above ended on method 3. Values on either side of the range 1 to 3 must leave that
    // choice alone, neither clearing it nor moving to the nearest method.
    for (const std::uint32_t outside : {0u, 4u, 99u}) {
        frame.SetInvoiceMode(outside);
        EXPECT_EQ(frame.GetInvoiceMode(), 3u) << outside;
    }
    // With no entry chosen the getter reports 0, a value the setter does not take as a choice.
    GuiTest::Child<QComboBox>(frame, "CBInvoiceMode").setCurrentIndex(-1);
    EXPECT_EQ(frame.GetInvoiceMode(), 0u);

    // Starting from the middle method leaves room both ways: Up goes to method 1 here, and the
    // later Down goes back to 2.
    frame.SetInvoiceMode(2);
    frame.resize(220, frame.sizeHint().height());
    frame.show();
    GuiTest::Child<QComboBox>(frame, "CBInvoiceMode").setFocus();
    // OnChange is not set yet, so the frame has to handle this key press without a handler to
    // call.
    QTest::keyClick(&GuiTest::Child<QComboBox>(frame, "CBInvoiceMode"), Qt::Key_Up);
    EXPECT_EQ(frame.GetInvoiceMode(), 1u) << "without a handler the choice alone changes";
    int changes = 0;
    frame.OnChange = [&](Clientdocuments::TInvoiceModeFrame&) { ++changes; };
    QTest::keyClick(&GuiTest::Child<QComboBox>(frame, "CBInvoiceMode"), Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("InvoiceModeFrame")));

    QDialog info;
    frame.SetInfoWindow(&info);
    bool shown = false;
    // The answer is arranged before the click, because a modal dialog runs its own event loop and
    // the click returns only once the dialog closes. The callback compares addresses to make sure
    // the window shown is the one given to the frame, then closes it.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        shown = &modal == &info;
        info.reject();
    }});
    QTest::mouseClick(&GuiTest::Child<QToolButton>(frame, "SBHint"), Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(InvoiceFramesTest, TheSelectionFrameShowsRadiosOrTitlesAndMarksPictures)
{
    Clientdocuments::TInvoiceModeSelectionFrame frame;
    frame.resize(frame.sizeHint());
    // isVisible() is true only when the parents are shown as well, so the visibility checks need
    // the frame on show first.
    frame.show();
    auto& gross = GuiTest::Child<QLabel>(frame, "GrossImage");
    EXPECT_TRUE(frame.Selectable());
    EXPECT_TRUE(GuiTest::Child<QRadioButton>(frame, "RBNetInvoice").isVisible());
    EXPECT_FALSE(GuiTest::Child<QLabel>(frame, "LNetInvoice").isVisible());
    // No method is chosen until the user picks one. The two clicks below then give 3 and 2, so the
    // second choice replaces the first.
    EXPECT_EQ(frame.GetSelectedMode(), 0u);
    ClickRadio(GuiTest::Child<QRadioButton>(frame, "RBMixedInvoice"));
    EXPECT_EQ(frame.GetSelectedMode(), 3u);
    ClickRadio(GuiTest::Child<QRadioButton>(frame, "RBGrossInvoice"));
    EXPECT_EQ(frame.GetSelectedMode(), 2u);
    EXPECT_TRUE(GuiTest::Child<QLabel>(frame, "LGrossInvoiceHint")
                    .text()
                    .contains(QStringLiteral("\n\nPodstawa prawna: art. 106e ust. 8")));
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("InvoiceModeSelectionFrame_Selectable")));

    frame.SetSelectable(false);
    EXPECT_FALSE(GuiTest::Child<QRadioButton>(frame, "RBNetInvoice").isVisible());
    EXPECT_TRUE(GuiTest::Child<QLabel>(frame, "LNetInvoice").isVisible());
    EXPECT_FALSE(frame.IsHighlighted(gross));
    // The pointer's arrival is sent by hand, so the test does not depend on where a real pointer
    // is. sendEvent handles the event before it returns and does not take it over, so an event on
    // the stack will do and the next line already sees the result.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&gross, &enter);
    EXPECT_TRUE(frame.IsHighlighted(gross));
    // The mark is part of the label's pixmap, so its corner pixel tells the states apart: orange
    // while the pointer is over the picture, black after it leaves.
    const QImage marked = gross.pixmap().toImage();
    EXPECT_EQ(marked.pixelColor(0, 0), QColor(255, 128, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&gross, &leave);
    EXPECT_FALSE(frame.IsHighlighted(gross));
    const QImage plain = gross.pixmap().toImage();
    EXPECT_EQ(plain.pixelColor(0, 0), QColor(Qt::black));
    // With (0, 0) black and (1, 1) white, the unmarked border is one pixel thick at this corner.
    EXPECT_EQ(plain.pixelColor(1, 1), QColor(Qt::white));
    // This size is the pixel size divided by the device pixel ratio: at a ratio of 2, a pixmap of
    // 400 by 280 pixels still counts as 200 by 140.
    EXPECT_EQ(gross.pixmap().deviceIndependentSize(), QSizeF(200, 140)) << "drawn at the picture's size";

    std::string clicked;
    // Both arguments are joined into one string, so a single comparison checks the caption key and
    // the resource together.
    frame.OnChartClick = [&](const char* captionKey, const char* resource) {
        clicked = std::string(captionKey) + " " + resource;
    };
    QTest::mouseClick(&GuiTest::Child<QLabel>(frame, "MixedImage"), Qt::LeftButton);
    EXPECT_EQ(clicked, "MixedImageCaption MIXEDINVOICECHART");
}

} // namespace
