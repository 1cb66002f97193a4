// The KSeF footer window offscreen: a pasted 4000-character Polish text keeps its first 3500
// characters (an emoji counting as one), typing at the limit adds nothing, a tab goes into the
// text, the default button only for a document, and Cancel.
#include "client/sales/dialogs/KsefFooterWnd.h"

#include "shared/companysettings/MySettings.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Clientsales::TKsefFooterWnd;

// count characters of Polish text, with an emoji (two UTF-16 units, four UTF-8 bytes) at
// character emojiAt.
QString PolishText(int count, int emojiAt)
{
    // Eighteen characters of one UTF-16 unit each, so indexing by position never splits a
    // character; the text repeats them in a cycle.
    const QString letters = QStringLiteral("zażółć gęślą jaźń ");
    QString text;
    for (int i = 0; i < count; ++i)
        text += i == emojiAt ? QStringLiteral("😀") : QString(letters[i % letters.size()]);
    return text;
}

// Counts code points: the emoji is one here, while the size of the QString would count it as two.
int Characters(const QString& text)
{
    return static_cast<int>(text.toStdU32String().size());
}

class KsefFooterWndTest : public testing::Test
{
protected:
    void SetUp() override { GuiTest::UseClientLanguages(0); }
};

TEST_F(KsefFooterWndTest, APastedLongTextKeepsItsFirst3500Characters)
{
    TKsefFooterWnd window;
    window.SetFooterText("");
    window.SetShowDefault(true);
    QString kept;
    GuiTest::AnswerModals({[&](QWidget&) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        // Index 3499 is the 3500th character, so the emoji sits right at the limit. A limit
        // counted in UTF-16 units would cut it in half.
        QApplication::clipboard()->setText(PolishText(4000, 3499));
        window.Memo->setFocus();
        // The text is pasted with the keyboard shortcut, so it takes the same way as a user's
        // paste.
        QTest::keyClick(window.Memo, Qt::Key_V, Qt::ControlModifier);
        kept = window.Memo->toPlainText();
        // The caret goes to the very end, where a further letter would show up as an appended one.
        QTest::keyClick(window.Memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(window.Memo, Qt::Key_A);
        EXPECT_EQ(window.Memo->toPlainText(), kept) << "nothing more can be typed";
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("KsefFooterWnd")));
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    }});
    ASSERT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_EQ(Characters(kept), 3500);
    EXPECT_TRUE(kept.endsWith(QStringLiteral("😀"))) << "the emoji is one character, the 3500th";
    EXPECT_EQ(kept, PolishText(3500, 3499));
    const std::string stored = window.GetFooterText();
    // Nine of the eighteen repeated characters take two bytes in UTF-8, so 3500 characters with
    // the emoji make 5253 bytes. Storage sized by characters would be too small.
    EXPECT_GT(stored.size(), 3500u) << "Polish letters take more than one byte each";
}

TEST_F(KsefFooterWndTest, TabLeavesTheTextAndDefaultOnlyForADocument)
{
    // This is the text the default button is expected to put in place of the window's own.
    Companysettings::Settings().KsefFooter = "Stopka firmy: ąę";
    TKsefFooterWnd window;
    struct TCase
    {
        bool showDefault;
        bool ok;
        const char* result;
    };
    // In the first case the default replaces the text, x is typed after it and OK keeps both. In
    // the second the button is hidden, x is typed after the old text and Cancel drops it.
    for (const TCase& c : {TCase{true, true, "Stopka firmy: ąęx"}, TCase{false, false, "Własna"}}) {
        window.SetFooterText("Własna");
        window.SetShowDefault(c.showDefault);
        // Starts as true, so the case without the button passes only if the handler really ran and
        // found it hidden.
        bool defaultShown = true;
        GuiTest::AnswerModals({[&](QWidget&) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
            // Visibility means something only while the window is shown, so it is read here and
            // compared after exec.
            defaultShown = window.BDefault->isVisible();
            if (defaultShown)
                QTest::mouseClick(window.BDefault, Qt::LeftButton);
            window.Memo->setFocus();
            QTest::keyClick(window.Memo, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(window.Memo, Qt::Key_X);
            // Tab goes on to the buttons, as from every text of the program.
            QTest::keyClick(window.Memo, Qt::Key_Tab);
            EXPECT_FALSE(window.Memo->hasFocus());
            if (!c.showDefault) {
                EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("KsefFooterWnd_Settings")));
            }
            QTest::mouseClick(c.ok ? window.BOK : window.BCancel, Qt::LeftButton);
        }});
        const bool accepted = window.exec() == QDialog::Accepted;
        EXPECT_EQ(accepted, c.ok);
        EXPECT_EQ(defaultShown, c.showDefault);
        // As a caller would, the test asks for the text only after OK and keeps the old one after
        // Cancel.
        const std::string footer = accepted ? window.GetFooterText() : "Własna";
        EXPECT_EQ(footer, c.result);
    }
    // The settings are shared, so the footer set above would otherwise reach later tests.
    Companysettings::RecreateSettings();
}

} // namespace
