// The copy headers frame offscreen: every mode and count set and read back, the count taken only
// in mode 0 and kept within 1-100 when typed, modes outside 0-6 ignored, the count hidden.
#include "client/sales/frames/documents/CopyHeadersFrame.h"

#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Clientsales::TCopyHeadersFrame;

// The frame's mode list and copy count, found by their names.
QComboBox& Copies(const Clientsales::TCopyHeadersFrame& frame)
{
    return GuiTest::Child<QComboBox>(frame, "CBCopies");
}

QSpinBox& Count(const Clientsales::TCopyHeadersFrame& frame)
{
    return GuiTest::Child<QSpinBox>(frame, "ECopyCount");
}

TEST(CopyHeadersFrame, ModesAndCountsComeBackAsSet)
{
    GuiTest::UseClientLanguages(0);
    TCopyHeadersFrame frame;
    ASSERT_EQ(Copies(frame).count(), 7);
    EXPECT_EQ(frame.GetCopyHeaders(), 0);
    EXPECT_EQ(frame.GetCopyCount(), 1);
    for (int mode = 0; mode <= 6; ++mode) {
        frame.SetCopyHeaders(mode);
        frame.SetCopyCount(mode + 2);
        EXPECT_EQ(frame.GetCopyHeaders(), mode);
        EXPECT_EQ(frame.GetCopyCount(), mode + 2) << "the count stays, even when not taken";
        EXPECT_EQ(Count(frame).isEnabled(), mode == 0) << mode;
        EXPECT_EQ(GuiTest::Child<QLabel>(frame, "LCopyCount").isEnabled(), mode == 0) << mode;
    }
    for (const int outside : {7, -1}) {
        frame.SetCopyHeaders(outside);
        EXPECT_EQ(frame.GetCopyHeaders(), 6) << outside;
    }
    Copies(frame).setCurrentIndex(-1);
    EXPECT_EQ(frame.GetCopyHeaders(), 0);
}

// A count outside 1-100 cannot be typed: the digit that would leave the range is refused, and a
// lone 0 gives way to the last count when the field is left.
TEST(CopyHeadersFrame, TypedCountsStayWithinOneToAHundred)
{
    GuiTest::UseClientLanguages(0);
    TCopyHeadersFrame frame;
    frame.resize(420, frame.sizeHint().height());
    frame.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    struct TCase
    {
        const char* typed;
        int count;
    };
    for (const TCase& c : {TCase{"3", 3}, TCase{"100", 100}, TCase{"150", 15}, TCase{"0", 15}}) {
        Count(frame).setFocus();
        Count(frame).selectAll();
        QTest::keyClicks(&Count(frame), QString::fromLatin1(c.typed));
        QTest::keyClick(&Count(frame), Qt::Key_Tab);
        EXPECT_EQ(frame.GetCopyCount(), c.count) << c.typed;
    }
    frame.SetCopyCount(250);
    EXPECT_EQ(frame.GetCopyCount(), 100);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("CopyHeadersFrame")));

    Copies(frame).setFocus();
    QTest::keyClick(&Copies(frame), Qt::Key_Down);
    EXPECT_EQ(frame.GetCopyHeaders(), 1);
    EXPECT_FALSE(Count(frame).isEnabled());
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("CopyHeadersFrame_OriginalOnly")));
}

TEST(CopyHeadersFrame, HidingTheCountAndDisablingTheFrame)
{
    GuiTest::UseClientLanguages(0);
    TCopyHeadersFrame frame;
    frame.resize(420, frame.sizeHint().height());
    frame.show();
    const int narrow = Copies(frame).width();
    frame.SetShowCopyCount(false);
    frame.layout()->activate();
    EXPECT_FALSE(Count(frame).isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Copies(frame).width() > narrow; })) << "the copies take the room";
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("CopyHeadersFrame_NoCount")));
    frame.SetShowCopyCount(true);
    frame.setEnabled(false);
    EXPECT_FALSE(Copies(frame).isEnabled());
    EXPECT_FALSE(GuiTest::Child<QLabel>(frame, "LPrint").isEnabled());
    EXPECT_FALSE(Count(frame).isEnabled());
    frame.setEnabled(true);
    EXPECT_TRUE(Count(frame).isEnabled());
}

} // namespace
