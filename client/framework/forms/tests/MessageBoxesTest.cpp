// Message boxes answer the button pressed; the form base places windows on the desktop; a failing
// event handler ends in an error box.
#include "shared/foundation/application/MyApplication.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/CustomMessageWndBase.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>
#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;
using Button = QMessageBox::StandardButton;

// One call of MsgBox: the flags passed, the button the test presses, and the answer, icon and
// number of buttons expected in return.
struct TBoxCase
{
    const char* Name;
    unsigned Flags;
    Button Pressed;
    int Expected;
    QMessageBox::Icon Icon;
    int ButtonCount;
};

// Each button of each button set is pressed once or more. MB_YESNO | MB_ICONWARNING with Yes
// pressed, for example, must return IDYES from a box with the warning icon and 2 buttons; flags
// without an icon bit expect NoIcon.
const TBoxCase BoxCases[] = {
    {"OkError", MB_OK | MB_ICONERROR, QMessageBox::Ok, IDOK, QMessageBox::Critical, 1},
    {"OkWarning", MB_OK | MB_ICONWARNING, QMessageBox::Ok, IDOK, QMessageBox::Warning, 1},
    {"OkInformation", MB_OK | MB_ICONINFORMATION, QMessageBox::Ok, IDOK, QMessageBox::Information, 1},
    {"OkCancelOk", MB_OKCANCEL, QMessageBox::Ok, IDOK, QMessageBox::NoIcon, 2},
    {"OkCancelCancel", MB_OKCANCEL, QMessageBox::Cancel, IDCANCEL, QMessageBox::NoIcon, 2},
    {"AbortRetryIgnoreAbort", MB_ABORTRETRYIGNORE | MB_ICONERROR, QMessageBox::Abort, IDABORT, QMessageBox::Critical, 3},
    {"AbortRetryIgnoreRetry", MB_ABORTRETRYIGNORE | MB_ICONERROR, QMessageBox::Retry, IDRETRY, QMessageBox::Critical, 3},
    {"AbortRetryIgnoreIgnore", MB_ABORTRETRYIGNORE | MB_ICONERROR, QMessageBox::Ignore, IDIGNORE, QMessageBox::Critical, 3},
    {"YesNoCancelYes", MB_YESNOCANCEL | MB_ICONQUESTION, QMessageBox::Yes, IDYES, QMessageBox::Question, 3},
    {"YesNoCancelNo", MB_YESNOCANCEL | MB_ICONQUESTION, QMessageBox::No, IDNO, QMessageBox::Question, 3},
    {"YesNoCancelCancel", MB_YESNOCANCEL | MB_ICONQUESTION, QMessageBox::Cancel, IDCANCEL, QMessageBox::Question, 3},
    {"YesNoWarningYes", MB_YESNO | MB_ICONWARNING, QMessageBox::Yes, IDYES, QMessageBox::Warning, 2},
    {"YesNoQuestionNo", MB_YESNO | MB_ICONQUESTION, QMessageBox::No, IDNO, QMessageBox::Question, 2},
    {"YesNoPlainNo", MB_YESNO, QMessageBox::No, IDNO, QMessageBox::NoIcon, 2},
    {"RetryCancelRetry", MB_RETRYCANCEL | MB_ICONERROR, QMessageBox::Retry, IDRETRY, QMessageBox::Critical, 2},
    {"RetryCancelCancel", MB_RETRYCANCEL | MB_ICONERROR, QMessageBox::Cancel, IDCANCEL, QMessageBox::Critical, 2},
};

// Adds nothing to the base; it ties the table's row type to the test.
class MsgBoxTest : public testing::TestWithParam<TBoxCase>
{
};

// MsgBox returns only once its box is closed, so the lambda queued beforehand reads the box while
// it is open, copies what it sees into locals and then presses the button. The checks follow after
// the call.
TEST_P(MsgBoxTest, AnswersTheButtonPressed)
{
    const TBoxCase& c = GetParam();
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Starts as a shape that is not expected, so the cursor check fails if the lambda never ran.
    Qt::CursorShape cursorMeanwhile = Qt::BlankCursor;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // A cast to a reference throws for any window that is not a QMessageBox, instead of going
        // on with a null pointer.
        auto& box = dynamic_cast<QMessageBox&>(modal);
        caption = box.windowTitle();
        icon = box.icon();
        buttons = static_cast<int>(box.buttons().size());
        // overrideCursor() is null when no override is set, so this line counts on one being in
        // force while the box is open.
        cursorMeanwhile = QGuiApplication::overrideCursor()->shape();
        // Comes last, because the press closes the box and nothing can be read from it afterwards.
        GuiTest::Press(c.Pressed)(modal);
    }});
    // Stands for a long operation that asks a question halfway: the box must show an arrow, and
    // the wait cursor must be back once it is answered.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int result = MsgBox("Zapisać zmiany w dokumencie FV 1/2026?", c.Flags);
    const Qt::CursorShape cursorAfter = QGuiApplication::overrideCursor()->shape();
    // Override cursors form a stack; taking off the one pushed above leaves nothing behind for the
    // next test.
    QGuiApplication::restoreOverrideCursor();

    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(result, c.Expected);
    EXPECT_EQ(icon, c.Icon);
    EXPECT_EQ(buttons, c.ButtonCount);
    EXPECT_EQ(caption.toStdString(), MyApp().Title());
    EXPECT_EQ(cursorMeanwhile, Qt::ArrowCursor);
    EXPECT_EQ(cursorAfter, Qt::WaitCursor);
}

// Shows the row's name in the test's name instead of its index. GoogleTest wants such names unique
// and made of letters, digits and underscores, which binds the Name column of the table.
std::string CaseName(const testing::TestParamInfo<TBoxCase>& boxCase)
{
    return boxCase.param.Name;
}

INSTANTIATE_TEST_SUITE_P(EveryButton, MsgBoxTest, testing::ValuesIn(BoxCases), CaseName);

// Opens the same question under languages 0 and 1 and compares the button texts, letter marks
// included.
TEST(MsgBox, ButtonsSpeakTheInterfaceLanguage)
{
    for (const auto& [language, yes, cancel] : {std::tuple{0, "&Tak", "&Anuluj"}, std::tuple{1, "&Yes", "&Cancel"}}) {
        // Has to come before MsgBox, since the texts are read from the box that call creates.
        GuiTest::UseClientLanguages(language);
        QString yesText;
        QString cancelText;
        GuiTest::AnswerModals({[&](QWidget& modal) {
            auto& box = dynamic_cast<QMessageBox&>(modal);
            yesText = box.button(QMessageBox::Yes)->text();
            cancelText = box.button(QMessageBox::Cancel)->text();
            // The language number goes into the picture's name, giving MsgBox_YesNoCancel_0 and
            // MsgBox_YesNoCancel_1, so the second round does not overwrite the first.
            GuiTest::SaveScreenshots(box, QStringLiteral("MsgBox_YesNoCancel_%1").arg(language));
            GuiTest::Press(QMessageBox::Yes)(modal);
        }});
        EXPECT_EQ(MsgBox("Zapisać?", MB_YESNOCANCEL | MB_ICONQUESTION), IDYES);
        EXPECT_EQ(yesText, QString::fromUtf8(yes));
        EXPECT_EQ(cancelText, QString::fromUtf8(cancel));
    }
}

// By keys: Alt with a button's letter presses it, in both languages; a box of Qt's own (a file
// dialog's question) takes Qt's translations, with their letters.
TEST(MsgBox, EachButtonHasALetterThatPressesItInBothLanguages)
{
    // Both words for no carry the letter N, "&Nie" and "&No", so one key press serves both
    // languages.
    for (const auto& [language, yes, no] : {std::tuple{0, "&Tak", "&Nie"}, std::tuple{1, "&Yes", "&No"}}) {
        SCOPED_TRACE(language);
        GuiTest::UseClientLanguages(language);
        QString noText;
        GuiTest::AnswerModals({[&noText](QWidget& modal) {
            // The shortcut map ignores a mnemonic in a window that is not active.
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            noText = dynamic_cast<QMessageBox&>(modal).button(QMessageBox::No)->text();
            // Sends the key to the widget that holds the focus, as a keyboard would, and to the
            // box itself when there is none.
            QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &modal, Qt::Key_N,
                            Qt::AltModifier);
        }});
        EXPECT_EQ(MsgBox("Usunąć?", MB_YESNO | MB_ICONQUESTION), IDNO);
        EXPECT_EQ(noText, QString::fromUtf8(no));
        // Built directly, not through MsgBox, and never shown: its standard buttons get their
        // texts when they are created, so this checks the translations Qt itself uses.
        QMessageBox own(QMessageBox::Question, QStringLiteral("kv"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(own.button(QMessageBox::Yes)->text(), QString::fromUtf8(yes));
        EXPECT_EQ(own.button(QMessageBox::No)->text(), QString::fromUtf8(no));
    }
    // The choice of language outlasts the loop, which ends on 1; setting 0 keeps it from reaching
    // the tests that follow.
    GuiTest::UseClientLanguages(0);
}

// Closing the window presses no button; QMessageBox then reports its escape button, which is
// Cancel in this set, so the caller gets IDCANCEL.
TEST(MsgBox, ClosingAYesNoCancelBoxAnswersCancel)
{
    GuiTest::AnswerModals({[](QWidget& modal) { modal.close(); }});
    EXPECT_EQ(MsgBox("Zamknąć?", MB_YESNOCANCEL | MB_ICONQUESTION), IDCANCEL);
}

// One of the short message functions and the icon its box should carry.
struct TShortCase
{
    const char* Name;
    // A plain function pointer is enough, as the functions in the table share this signature.
    void (*Show)(std::string_view);
    QMessageBox::Icon Icon;
};

class ShortBoxTest : public testing::TestWithParam<TShortCase>
{
};

// Runs the same text through each function; only the icon may differ between them.
TEST_P(ShortBoxTest, ShowsItsIconWithOneOkButtonAndTheText)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    int buttons = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        icon = box.icon();
        buttons = static_cast<int>(box.buttons().size());
        GuiTest::SaveScreenshots(box, QStringLiteral("MsgBox_") + QLatin1String(GetParam().Name));
        // Stores the box's message in text and presses OK, so it has to follow the other reads.
        GuiTest::PressAndKeep(QMessageBox::Ok, text)(modal);
    }});
    GetParam().Show("Nie można zapisać pliku „faktura.pdf”.");
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(icon, GetParam().Icon);
    EXPECT_EQ(buttons, 1);
    // The Polish letters and the curly quotes take several bytes each in UTF-8, so the texts match
    // only if the box decoded the message as UTF-8.
    EXPECT_EQ(text, QString::fromUtf8("Nie można zapisać pliku „faktura.pdf”."));
}

std::string ShortName(const testing::TestParamInfo<TShortCase>& shortCase)
{
    return shortCase.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShortBoxTest,
                         testing::Values(TShortCase{"Error", ErrorMsg, QMessageBox::Critical},
                                         TShortCase{"Warning", WarnMsg, QMessageBox::Warning},
                                         TShortCase{"Notify", NotifyMsg, QMessageBox::Information}),
                         ShortName);

TEST(ConfirmMsg, IsTrueForYesAndFalseForNo)
{
    // The answers are used up in order, one per box: Yes belongs to the first question and No to
    // the second.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::No)});
    EXPECT_TRUE(ConfirmMsg("Usunąć?"));
    EXPECT_FALSE(ConfirmMsg("Usunąć?"));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

// Before, Enter on a delete question deleted: Yes was its default.
TEST(ConfirmDeleteMsg, EnterAndEscDeleteNothing)
{
    // Enter and Esc must both give false. The third answer presses Yes, without which a function
    // that always returned false would pass as well.
    GuiTest::AnswerModals({[](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Return); },
                           [](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); },
                           GuiTest::Press(QMessageBox::Yes)});
    EXPECT_FALSE(ConfirmDeleteMsg("Na pewno usunąć zaznaczone wpłaty?"));
    EXPECT_FALSE(ConfirmDeleteMsg("Na pewno usunąć zaznaczone wpłaty?"));
    EXPECT_TRUE(ConfirmDeleteMsg("Na pewno usunąć zaznaczone wpłaty?"));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

// Before, the missing-seller question had Yes as its default: Enter went on with a blank seller.
TEST(AskOrOpen, NoIsTheDefaultAndTheThirdButtonOpens)
{
    // One way of answering the box and the result the caller should see.
    struct TCase
    {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        TAskOrOpenAnswer expected;
    };
    const TCase cases[] = {
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, TAskOrOpenAnswer::No},
        {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, TAskOrOpenAnswer::No},
        {"closed", [](QMessageBox& box) { box.close(); }, TAskOrOpenAnswer::No},
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, TAskOrOpenAnswer::Yes},
        // A mnemonic goes through the shortcut map, which serves only the active window.
        {"its mnemonic",
         [](QMessageBox& box) {
             ASSERT_TRUE(GuiTest::ActivateWindow(box));
             // D is the letter marked in "&Dane sprzedawcy...", the text the test gives to the
             // third button.
             QTest::keyClick(&box, Qt::Key_D, Qt::AltModifier);
         },
         TAskOrOpenAnswer::Open},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        QString openText;
        // Capturing by reference works because AskOrOpen returns only after the answer was given,
        // while test and openText still exist.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            auto& box = dynamic_cast<QMessageBox&>(modal);
            // The third button is not a standard one, so it is found by its object name; its text
            // is kept before the answer closes the box.
            openText = GuiTest::Child<QPushButton>(box, "BOpen").text();
            EXPECT_TRUE(GuiTest::SaveScreenshots(box, QStringLiteral("AskOrOpen")));
            test.answer(box);
        }});
        EXPECT_EQ(AskOrOpen("Nie podano wszystkich wymaganych danych sprzedawcy. Mimo to kontynuować?",
                            "&Dane sprzedawcy..."),
                  test.expected);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(openText, QStringLiteral("&Dane sprzedawcy..."));
    }
    // A last round outside the table: here the box must come without the third button, and Enter
    // must still answer No.
    GuiTest::AnswerModals({[](QWidget& modal) {
        EXPECT_EQ(modal.findChild<QPushButton*>(QStringLiteral("BOpen")), nullptr) << "nothing to open";
        QTest::keyClick(&modal, Qt::Key_Return);
    }});
    EXPECT_EQ(AskOrOpen("Mimo to kontynuować?", ""), TAskOrOpenAnswer::No);
}

// The handler throws out of a slot. Guarded has to catch that before it passes through Qt's signal
// code and show the exception's text in a box, which the queued answer closes.
TEST(GuardedHandler, ShowsTheFailureOfAHandlerInAnErrorBox)
{
    QString shown;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, shown)});
    QPushButton button;
    struct THandler
    {
        void Fail() { throw std::runtime_error("Dokument jest zablokowany."); }
    } handler;
    QObject::connect(&button, &QPushButton::clicked, &button, Guarded(&handler, &THandler::Fail));
    // click() emits clicked on the spot, so the box has already opened and closed when the next
    // line compares the text.
    button.click();
    EXPECT_EQ(shown, QStringLiteral("Dokument jest zablokowany."));
}

// A desktop area, a window size and the top-left corner the window should get.
struct TCentreCase
{
    QRect Desktop;
    QSize Own;
    QPoint Expected;
};

class CenteredOnDesktopTest : public testing::TestWithParam<TCentreCase>
{
};

// Works on plain rectangles, so no screen of these sizes is needed.
TEST_P(CenteredOnDesktopTest, PlacesTheWindowInTheMiddleButNeverPastTheTopLeft)
{
    EXPECT_EQ(CenteredOnDesktop(GetParam().Desktop, GetParam().Own), GetParam().Expected);
}

// The first desktop lies left of the main one: x = -1920 + (1920 - 800) / 2 = -1360 and y = (1080
// - 600) / 2 = 240. The second window is larger than its desktop and stays at the corner instead
// of starting at -290, -210. The third leaves odd gaps: 100 + 699 / 2 is 449.5 and 50 + 499 / 2 is
// 299.5, and the expected 450 and 300 put the half pixel on the far side.
INSTANTIATE_TEST_SUITE_P(Desktops, CenteredOnDesktopTest,
                         testing::Values(TCentreCase{{-1920, 0, 1920, 1080}, {800, 600}, {-1360, 240}},
                                         TCentreCase{{0, 0, 1920, 1080}, {2500, 1500}, {0, 0}},
                                         TCentreCase{{100, 50, 1000, 700}, {301, 201}, {450, 300}}));

// Searches upwards from a nested widget: FindParentForm accepts any enclosing window,
// FindParentBaseForm only a TBaseForm, so inside a plain window the second gives null.
TEST(BaseForm, FindsTheEnclosingWindows)
{
    // Declared before its children: locals are destroyed in reverse order, so button and panel
    // leave their parents before form goes and nothing is deleted twice.
    TBaseForm form("SampleForm");
    QWidget panel(&form);
    QPushButton button(&panel);
    EXPECT_EQ(TBaseForm::FindParentForm(&button), &form);
    EXPECT_EQ(TBaseForm::FindParentBaseForm(&button), &form);
    QWidget plainWindow;
    QWidget inner(&plainWindow);
    EXPECT_EQ(TBaseForm::FindParentForm(&inner), &plainWindow);
    EXPECT_EQ(TBaseForm::FindParentBaseForm(&inner), nullptr);
    EXPECT_FALSE(form.DynamicPopup());
}

} // namespace

namespace {

using namespace Velmocommons;

// A dialog of its own design with one button, as derived dialogs build them.
class TSampleMessageWnd : public TCustomMessageWndBase
{
public:
    // Puts its button into the base's ButtonsPanel and the layout that belongs to it. The object
    // name is what the test finds the button by, and the link to accept makes Display return
    // Accepted.
    TSampleMessageWnd()
        : TCustomMessageWndBase("SampleMessageWnd")
    {
        auto* ok = new QPushButton(QStringLiteral("OK"), ButtonsPanel);
        ok->setObjectName(QStringLiteral("BOK"));
        ButtonsLayout()->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
};

// The first dialog, without a message, gives the height to compare with; the second, with a long
// one, is shown over an owner and must come out taller.
TEST(CustomMessageWndBase, SizesItselfToTheMessageAndShowsModallyOverItsParent)
{
    TSampleMessageWnd empty;
    empty.SetIconResID(TCustomMessageWndBase::IconWarning);
    empty.SetMessage(QString());
    empty.show();
    const int emptyHeight = empty.height();
    EXPECT_FALSE(empty.MessageLabel->isVisible());
    // Even without a message the window must leave room for the icon and the button panel.
    EXPECT_GE(emptyHeight, empty.IconImage->height() + empty.ButtonsPanel->height());

    TSampleMessageWnd dialog;
    dialog.SetIconResID(TCustomMessageWndBase::IconQuestion);
    // Twelve repeats make the text far too long for one line, so the height check at the end has
    // something to measure.
    dialog.SetMessage(QString::fromUtf8("Dokument ma pozycje bez ceny. ").repeated(12));
    EXPECT_EQ(dialog.IconResID(), TCustomMessageWndBase::IconQuestion);
    QWidget owner;
    // A widget gets its native window when it is shown; before that windowHandle() would be null
    // and there would be nothing to compare with.
    owner.show();
    bool transient = false;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // Read while the dialog is open, because the link to the owner is expected to last only as
        // long as Display runs.
        transient = modal.windowHandle()->transientParent() == owner.windowHandle();
        GuiTest::SaveScreenshots(modal, QStringLiteral("CustomMessageWnd"));
        QTest::mouseClick(modal.findChild<QPushButton*>(QStringLiteral("BOK")), Qt::LeftButton);
    }});
    EXPECT_EQ(dialog.Display(&owner), QDialog::Accepted);
    EXPECT_TRUE(transient);
    // After Display the dialog must have let go of its owner. Here owner is declared later than
    // dialog and so is destroyed first.
    EXPECT_EQ(dialog.windowHandle()->transientParent(), nullptr);
    EXPECT_GT(dialog.height(), emptyHeight); // the long message wraps onto several lines
}

} // namespace
