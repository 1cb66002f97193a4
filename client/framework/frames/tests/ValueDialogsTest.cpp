// The one-line value dialog, the save-file dialog and the XML frame, driven with keys offscreen.
#include "client/framework/frames/SaveFileWnd.h"
#include "client/framework/frames/ValueWnd.h"
#include "client/framework/frames/XmlFrame.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

class ValueDialogsTest : public testing::Test
{
protected:
    // Set before a test creates its windows, since the titles are compared in Polish.
    void SetUp() override { GuiTest::UseClientLanguages(0); }
};

TEST_F(ValueDialogsTest, TheValueWindowConfirmsOnlyAnAcceptableValue)
{
    // One text typed into the window, with the state of the OK button and the value read back.
    struct TCase
    {
        bool allowEmpty;
        QString typed;
        bool okEnabled;
        QString value;
    };
    const TCase cases[] = {
        {true, QString(), true, QString()},
        {true, QStringLiteral("   "), true, QString()},
        {false, QString(), false, QString()},
        {false, QStringLiteral("   "), false, QString()},
        {false, QStringLiteral("  Łódź "), true, QStringLiteral("Łódź")},
    };
    // One window serves all rows, so each turn has to reset it and leave it closed.
    TValueWnd window;
    EXPECT_TRUE(window.AllowEmpty);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Wartość"));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + (c.allowEmpty ? " allowed" : " required"));
        // Removes the text of the row before; the typing below then starts from an empty field.
        window.SetValue(QString());
        window.SetAllowEmpty(c.allowEmpty);
        window.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        EXPECT_EQ(QApplication::focusWidget(), window.EValue);
        GuiTest::TypeText(window.EValue, c.typed);
        EXPECT_EQ(window.BOK->isEnabled(), c.okEnabled);
        // Enter goes to the edit and not to the button, so this checks that a disabled OK button
        // also blocks the keyboard.
        QTest::keyClick(window.EValue, Qt::Key_Return);
        EXPECT_EQ(window.isVisible(), !c.okEnabled) << "Enter confirms only an acceptable value";
        EXPECT_EQ(window.GetValue(), c.value);
        // Trimming happens when the value is read; the field still shows exactly what was typed.
        EXPECT_EQ(window.EValue->text(), c.typed);
        if (window.isVisible()) {
            // A refused value leaves the window open, so Escape closes it for the next row and
            // shows that cancelling works then too.
            QTest::keyClick(window.EValue, Qt::Key_Escape);
            EXPECT_EQ(window.result(), QDialog::Rejected);
        } else {
            EXPECT_EQ(window.result(), QDialog::Accepted);
        }
    }
    // A value set by code keeps its outer blanks in the field, just like a typed one.
    window.SetValue(QStringLiteral("  hasło  "));
    EXPECT_EQ(window.EValue->text(), QStringLiteral("  hasło  "));
    window.SetPasswordChar('*');
    EXPECT_EQ(window.GetPasswordChar(), '*');
    EXPECT_EQ(window.EValue->echoMode(), QLineEdit::Password);
    window.show();
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ValueWnd")));
    // Zero stands for no password character and brings back the plain display.
    window.SetPasswordChar(0);
    EXPECT_EQ(window.EValue->echoMode(), QLineEdit::Normal);
}

TEST_F(ValueDialogsTest, TheSaveFileWindowNeedsAPathAndAnyOtherCloseIsCancel)
{
    TSaveFileWnd window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zapisz plik..."));
    window.SetPath(QStringLiteral("/tmp/raport.pdf"));
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    EXPECT_EQ(QApplication::focusWidget(), window.EPath);
    // The cursor waits at the end of the given path, so typing appends to it.
    EXPECT_EQ(window.EPath->cursorPosition(), window.EPath->text().size());
    EXPECT_TRUE(window.BSave->isEnabled());
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("SaveFileWnd")));

    const std::pair<QString, bool> typed[] = {
        {QString(), false}, {QStringLiteral("   "), false}, {QStringLiteral(" /tmp/zażółć.pdf "), true}};
    // Each text is typed into a cleared field. Blanks alone do not count as a path, and the blanks
    // around a real one do not disable the button.
    for (const auto& [path, enabled] : typed) {
        window.EPath->clear();
        GuiTest::TypeText(window.EPath, path);
        EXPECT_EQ(window.BSave->isEnabled(), enabled) << path.toStdString();
    }
    EXPECT_EQ(window.GetPath(), QStringLiteral("/tmp/zażółć.pdf"));
    // Space toggles the focused check box as a user would; the box was off before.
    QTest::keyClick(window.CBOpen, Qt::Key_Space);
    EXPECT_TRUE(window.GetOpenAfterSave());
    window.close();
    // Closing the window counts as a cancel even with a valid path in it.
    EXPECT_EQ(window.result(), QDialog::Rejected);
    // Shown again after the cancel, the window still holds its path, so Enter can accept it
    // straight away.
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    QTest::keyClick(window.EPath, Qt::Key_Return);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(ValueDialogsTest, TheXmlFrameShowsAnExistingFileIndented)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Blanks and a Polish letter in the name check that the path reaches the file unchanged.
    const QString path = folder.filePath(QStringLiteral("dokument z odstępami.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Faktura><Nabywca>Żabka &amp; syn</Nabywca>"
               "<Kwota waluta=\"PLN\">12.50</Kwota></Faktura>");
    file.close();

    TXmlFrame frame;
    frame.resize(420, 200);
    // Marks the view, so the failed attempt below can prove that a missing file leaves the earlier
    // content alone.
    frame.WebBrowser().setPlainText(QStringLiteral("poprzedni"));
    frame.FileName = folder.filePath(QStringLiteral("brak.xml"));
    EXPECT_FALSE(frame.ShowFile());
    EXPECT_EQ(frame.WebBrowser().toPlainText(), QStringLiteral("poprzedni"));

    frame.FileName = path;
    ASSERT_TRUE(frame.ShowFile());
    // Each level is indented by four blanks, an element holding just text stays on one line, and
    // the entity is shown as written in the file, not decoded.
    EXPECT_EQ(
        frame.WebBrowser().toPlainText(),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Faktura>\n"
                       "    <Nabywca>Żabka &amp; syn</Nabywca>\n    <Kwota waluta=\"PLN\">12.50</Kwota>\n"
                       "</Faktura>\n"));
    frame.show();
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("XmlFrame")));

    // Truncated because the new text is shorter than the old; the rest of the first document would
    // otherwise remain behind it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<niedomknięty>");
    file.close();
    // Text that is not well-formed XML can't be indented, yet showing it still succeeds: the raw
    // content appears unchanged.
    ASSERT_TRUE(frame.ShowFile());
    EXPECT_EQ(frame.WebBrowser().toPlainText(), QStringLiteral("<niedomknięty>"));
}

} // namespace
