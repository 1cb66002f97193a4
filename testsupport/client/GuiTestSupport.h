#pragma once

#include <QMenu>
#include <QMessageBox>
#include <QString>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

class QWidget;

// Helpers of the client's tests: answering modal windows that a step opens (the login window
// among them), screenshots, languages.
namespace GuiTest {

using TModalAction = std::function<void(QWidget& modal)>;

// Runs each action, in order, on the next modal window that opens (each window is answered once);
// the server's request wait and the e-mail's progress window are no questions and are skipped.
// Call before the step that opens them; ExpectAllModalsAnswered checks that every one came.
void AnswerModals(std::initializer_list<TModalAction> actions);
bool AllModalsAnswered();
// Drops the actions that no window took, so that none is left for a later step's windows.
void ForgetUnansweredModals();
// Runs keys on the menu that opens next, once it shows. A button's own menu runs its loop inside
// the key that opens it: call this before that key.
void WhenMenuShows(std::function<void(QMenu& menu)> keys);
// Whether an action of AnswerModals is working the window now (it may wait for its activation).
bool IsAnsweredByAction(const QWidget& modal);
// Whether the modal window asks nothing, so that a scripted user lets it be: the wait for a slow
// server reply and the progress of an e-mail going out or of a generation's requests.
bool AsksNothing(const QWidget& modal);

// Answers the modal windows of one step in order, passing over the progress windows
// (Velmocommons::TProgressWnd) that come before and between them.
TModalAction InOrderPastProgress(std::vector<TModalAction> actions);
// Clicks the standard button of a message box (the modal must be one).
TModalAction Press(QMessageBox::StandardButton button);
// Remembers the message box's text, then clicks the button.
TModalAction PressAndKeep(QMessageBox::StandardButton button, QString& text);
// Answers Yes to the edit windows' question before typed input is discarded (the modal must be
// it: any other fails the test and is closed, which keeps the window open).
TModalAction DiscardTypedInput();
// Closes the window a test works in when the test leaves it, a failed assertion included, so that
// its modal loop ends: the question before typed input is discarded is answered Yes, and no answer
// is left for a later step. A window already closed stays as it is.
class TClosedAtEnd
{
public:
    explicit TClosedAtEnd(QWidget& window)
        : FWindow(window)
    {
    }
    ~TClosedAtEnd();
    TClosedAtEnd(const TClosedAtEnd&) = delete;
    TClosedAtEnd& operator=(const TClosedAtEnd&) = delete;

private:
    QWidget& FWindow;
};
// Chooses the file in a file dialog (the modal must be one) and accepts it.
TModalAction ChooseFile(const QString& path);

// Types the server's address and the user's login and password into the login window (its
// CBPaths, EPort, ELogin and EPassword) and presses Enter.
TModalAction LogIn(const QString& host, int port, const QString& login, const QString& password);

// Activates window and waits until the widgets take it as the active one, so focus moves and
// keys sent to the focus widget land in it. On a loaded machine the window beneath a new modal
// can stay the widgets' active window for a while after the modal's own window is active, or take
// the activation back late; the window then asks for it again.
bool ActivateWindow(QWidget& window);

// Waits until the calls posted before it (QTimer::singleShot(0, ...), such as a window's check
// after it shows) have run, so that a test sees what they did, or that they did nothing.
bool RunPostedCalls();

// Types text into widget key by key, Polish letters too (QTest::keyClicks takes ASCII only).
void TypeText(QWidget* widget, const QString& text);
// Gives edit the focus and types text into it; a line edit's text is selected first, so that the
// typing replaces it.
void TypeInto(QWidget* edit, const QString& text);

// With KV_SCREENSHOTS=1 in the environment, draws the window at scale 1 and 2 (device pixel ratio 2,
// as on a high-density screen) to <build folder>/screenshots/<name>_100.png and <name>_200.png;
// false when either was not saved. Without the switch it draws nothing and gives true.
bool SaveScreenshots(QWidget& window, const QString& name);
// The same with a popup shown over the window (an open menu) drawn at its place; the picture grows
// to hold both.
bool SaveScreenshots(QWidget& window, QWidget& popup, const QString& name);

// A widget's text as it is shown: without its mnemonic marker ("&Zapisz" -> "Zapisz", "a && b" ->
// "a & b").
QString WithoutMnemonic(const QString& text);

// The shown columns of the list that are narrower than their header or their widest cell (as the
// view itself measures them): each such column shows its text cut.
std::vector<int> CutColumns(const QTableView& list);

// Expects the window drawn at scale 1 to look like the golden picture (a PNG beside the test: pass
// TestSupport::SourceFolder() + "/golden/<name>.png"): the same size, and at most GoldenPixelBudget pixels
// clearly off (testsupport/pictures/PictureDifference.h), which lets a caret blink or an edge be
// smoothed another way but no changed word. On a failure the picture drawn goes to <build
// folder>/screenshots/golden/<name>.png; with KV_UPDATE_GOLDEN=1 the golden picture is rewritten
// first (after an intended change).
inline constexpr long long GoldenPixelBudget = 64;
void ExpectMatchesGoldenImage(QWidget& window, const QString& golden);

// The client's languages, registered once per test process; interface language `code` active.
void UseClientLanguages(int code = 0);

// The child of window with the object name (a window's widgets are named by its shell keys);
// std::logic_error when it has none of that type.
template <typename TChild> TChild& Child(const QWidget& window, const char* name)
{
    auto* child = window.findChild<TChild*>(QLatin1String(name));
    if (child == nullptr)
        throw std::logic_error(std::string("no child named ") + name);
    return *child;
}

} // namespace GuiTest

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
