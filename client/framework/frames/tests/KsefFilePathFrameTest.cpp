// The KSeF certificate and key path frames: a notification for every change the user makes and
// none for the owner's SetPath, the browse dialog chosen or cancelled, and the enabling of the parts.
#include "client/framework/frames/KsefFilePathFrame.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/files/TestFiles.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Velmocommons;

TEST(KsefFilePathFrame, NotifiesEveryChangeOfTheUserOnly)
{
    TKsefKeyFilePathFrame frame;
    QSignalSpy changes(&frame, &TKsefFilePathFrame::PathChanged);
    frame.SetPath(QStringLiteral("/etc/kv/a.key"));
    EXPECT_EQ(changes.count(), 0);
    // The path has 13 characters, so the cursor stands at its end and the blanks typed next are
    // appended.
    EXPECT_EQ(frame.EPath->cursorPosition(), 13);
    QTest::keyClicks(frame.EPath, "  ");
    // Two keys, two notifications, although the path read back is unchanged: GetPath trims, while
    // the edit keeps the blanks as typed.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(frame.GetPath(), QStringLiteral("/etc/kv/a.key"));
    EXPECT_EQ(frame.EPath->text(), QStringLiteral("/etc/kv/a.key  "));
    QTest::mouseClick(frame.SBClear, Qt::LeftButton);
    // The second click finds the field already empty and notifies all the same, which brings the
    // count from 2 to 4.
    QTest::mouseClick(frame.SBClear, Qt::LeftButton);
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(frame.GetPath(), QString());
    frame.setEnabled(false);
    EXPECT_FALSE(frame.EPath->isEnabled());
    EXPECT_FALSE(frame.SBPath->isEnabled());
    EXPECT_FALSE(frame.SBClear->isEnabled());
    frame.setEnabled(true);
    EXPECT_TRUE(frame.SBClear->isEnabled());
    // The two kinds of frame give their edit different object names, so code that looks a child up
    // by name can tell them apart.
    EXPECT_EQ(frame.EPath->objectName(), QStringLiteral("EKeyFilePath"));
    EXPECT_EQ(TKsefCerFilePathFrame().EPath->objectName(), QStringLiteral("ECerFilePath"));
}

TEST(KsefFilePathFrame, BrowsingNotifiesOnceForAChosenFileAndNeverForACancel)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("ksefpathframe");
    const std::filesystem::path certificate = folder / "dostęp.cer";
    TestSupport::WriteFile(certificate, "certyfikat");
    const QString path = QString::fromStdString(certificate.string());
    TKsefCerFilePathFrame frame;
    // Set before the spy exists, so the counts below start with the browsing.
    frame.SetPath(path);
    QSignalSpy changes(&frame, &TKsefFilePathFrame::PathChanged);
    // The file already shown, chosen again: one notification, the edit's own change suppressed.
    GuiTest::AnswerModals({GuiTest::ChooseFile(path)});
    // The dialog's answer has to be arranged before this click, which opens it.
    QTest::mouseClick(frame.SBPath, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(frame.GetPath(), path);
    // Stands in for the user cancelling: the count must stay at 1 and the path as it was.
    GuiTest::AnswerModals({[](QWidget& modal) { static_cast<QDialog&>(modal).reject(); }});
    QTest::mouseClick(frame.SBPath, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(frame.GetPath(), path);
}

} // namespace
