/*
 * Drives the client's windows from test code and checks how they look. Scripted answers sit in one
 * process-wide queue, and a 10 ms timer hands the front one to the active modal window, even while
 * that window runs its own loop inside the step under test. Answers must therefore be queued
 * before the step that opens the window. Around this queue, helpers build the answers, send keys,
 * wait for the event loop, or render a window for a screenshot or a golden comparison.
 */
#include "testsupport/client/GuiTestSupport.h"

#include "client/framework/languages/InterfaceLanguage.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/pictures/PictureDifference.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>

namespace GuiTest {

namespace {

std::deque<TModalAction>& PendingActions()
{
    static std::deque<TModalAction> actions;
    return actions;
}

constexpr const char* HandledProperty = "kvTestAnswered";

// Forgets that a window was answered once it hides, so a window shown again is answered again.
class TForgetOnHide : public QObject
{
public:
    using QObject::QObject;

protected:
    // The filter is still inside its own call here, so it is removed at once but deleted later by
    // the event loop.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            watched->setProperty(HandledProperty, false);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

void PollModals()
{
    auto& pending = PendingActions();
    if (pending.empty()) {
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    // The action is for the window that follows one that asks nothing.
    if (modal != nullptr && modal->isVisible() && !AsksNothing(*modal) && !modal->property(HandledProperty).toBool()) {
        // Marked before the action runs, because an action may spin the event loop and another
        // poll would otherwise answer the same window twice.
        modal->setProperty(HandledProperty, true);
        modal->installEventFilter(new TForgetOnHide(modal));
        // Taken off the queue before the call, since the action may itself call AnswerModals and
        // change the deque.
        TModalAction action = std::move(pending.front());
        pending.pop_front();
        action(*modal);
    }
    QTimer::singleShot(10, &PollModals);
}

QString ScreenshotPath(const QString& name, int scale)
{
    return QStringLiteral(KV_SCREENSHOT_DIR "/%1_%2.png").arg(name).arg(scale * 100);
}

} // namespace

void WhenMenuShows(std::function<void(QMenu& menu)> keys)
{
    // The timer fires inside the loop that the opening key starts. The assertion returns from this
    // lambda only: without a menu, no keys are sent and the test goes on with a recorded failure.
    QTimer::singleShot(0, [keys] {
        ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
        keys(*qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    });
}

void AnswerModals(std::initializer_list<TModalAction> actions)
{
    // Read before the insert: a queue that already holds actions has its poll chain going, and
    // only an empty one needs a new start.
    const bool idle = PendingActions().empty();
    PendingActions().insert(PendingActions().end(), actions.begin(), actions.end());
    if (idle) {
        QTimer::singleShot(10, &PollModals);
    }
}

// Turns true when the last action is taken, which is before that action has finished.
bool AllModalsAnswered()
{
    return PendingActions().empty();
}

void ForgetUnansweredModals()
{
    PendingActions().clear();
}

bool IsAnsweredByAction(const QWidget& modal)
{
    return modal.property(HandledProperty).toBool();
}

bool AsksNothing(const QWidget& modal)
{
    // The progress windows may close before a poll sees them.
    const QString name = modal.objectName();
    return name == QLatin1String("ServerRequestWait") || name == QLatin1String("SendEmailProgressWnd") ||
           name == QLatin1String("GenerateDocsProgressWnd");
}

TModalAction InOrderPastProgress(std::vector<TModalAction> actions)
{
    // Copies of this object are queued, so the steps and the counter sit behind shared pointers
    // and advance together. With two actions, the first asking window reads step 0, sets Next to 1
    // and queues itself again; the second reads step 1, sets Next to 2 and queues nothing. The
    // list needs at least one action.
    struct TInOrder
    {
        void operator()(QWidget& modal) const
        {
            // A progress window uses up no step. The object goes to the back of the queue, so
            // actions queued behind it would get the next window first.
            if (modal.inherits("Velmocommons::TProgressWnd")) {
                AnswerModals({*this});
                return;
            }
            // The counter moves and the next round is queued before the step runs, because the
            // step may open the next window inside its own call.
            const std::size_t step = (*Next)++;
            if (*Next < Steps->size()) {
                AnswerModals({*this});
            }
            (*Steps)[step](modal);
        }

        std::shared_ptr<std::vector<TModalAction>> Steps;
        std::shared_ptr<std::size_t> Next = std::make_shared<std::size_t>(0);
    };
    return TInOrder{std::make_shared<std::vector<TModalAction>>(std::move(actions))};
}

TModalAction Press(QMessageBox::StandardButton button)
{
    return [button](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box == nullptr || box->button(button) == nullptr) {
            modal.close(); // not the box the test expected: the test's own checks then fail
            return;
        }
        box->button(button)->click();
    };
}

// text is held by reference and must outlive the queued action. It stays unchanged when the window
// is no message box.
TModalAction PressAndKeep(QMessageBox::StandardButton button, QString& text)
{
    return [button, &text](QWidget& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            text = box->text();
        }
        Press(button)(modal);
    };
}

TModalAction DiscardTypedInput()
{
    return [](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        const QString question =
            QString::fromStdString(Velmocommons::GTL_LngStr("OBJECTBASEWND", "DiscardInputQuery"));
        if (box == nullptr || box->text() != question || box->button(QMessageBox::Yes) == nullptr) {
            ADD_FAILURE() << "not the question before typed input is discarded: "
                          << (box != nullptr ? box->text().toStdString() : modal.objectName().toStdString());
            modal.close();
            return;
        }
        box->button(QMessageBox::Yes)->click();
    };
}

TClosedAtEnd::~TClosedAtEnd()
{
    if (!FWindow.isVisible()) {
        return;
    }
    // Queued before close(), which may not return until the question is answered. A window that
    // closes without asking leaves the answer unused, so the queue is cleared afterwards, along
    // with anything else still waiting.
    AnswerModals({DiscardTypedInput()});
    FWindow.close();
    ForgetUnansweredModals();
}

TModalAction ChooseFile(const QString& path)
{
    return [path](QWidget& modal) {
        auto& dialog = dynamic_cast<QFileDialog&>(modal);
        // The dialog leaves its name field as it is while the field has the focus, which it may
        // already have once the dialog is shown; accept() would then take the folder and stay open.
        if (QWidget* focused = dialog.focusWidget()) {
            focused->clearFocus();
        }
        dialog.selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
        // still reaches the file dialog's own version.
        static_cast<QDialog&>(dialog).accept();
    };
}

TModalAction LogIn(const QString& host, int port, const QString& login, const QString& password)
{
    return [=](QWidget& modal) {
        auto* path = modal.findChild<QComboBox*>(QStringLiteral("CBPaths"));
        auto* portEdit = modal.findChild<QLineEdit*>(QStringLiteral("EPort"));
        auto* loginEdit = modal.findChild<QLineEdit*>(QStringLiteral("ELogin"));
        auto* passwordEdit = modal.findChild<QLineEdit*>(QStringLiteral("EPassword"));
        if (path == nullptr || portEdit == nullptr || loginEdit == nullptr || passwordEdit == nullptr) {
            modal.close(); // not the login window: the test's own checks then fail
            return;
        }
        path->lineEdit()->selectAll();
        QTest::keyClicks(path->lineEdit(), host);
        portEdit->selectAll();
        QTest::keyClicks(portEdit, QString::number(port));
        QTest::keyClicks(loginEdit, login);
        QTest::keyClicks(passwordEdit, password);
        QTest::keyClick(passwordEdit, Qt::Key_Return);
    };
}

bool ActivateWindow(QWidget& window)
{
    // An activation of another window still queued (a dialog that closed hands it to its parent)
    // may come after this one: the window asks again until it has it.
    return QTest::qWaitFor([&window] {
        if (QApplication::activeWindow() != &window)
            window.activateWindow();
        return QApplication::activeWindow() == &window;
    });
}

bool RunPostedCalls()
{
    // Zero timers fire in the order they were started: once this one has, those before it have.
    bool reached = false;
    // Destroyed on return, which cancels a timer that has not fired within the wait; its lambda
    // could otherwise write to reached after it is gone.
    const QObject context;
    QTimer::singleShot(0, &context, [&reached] { reached = true; });
    return QTest::qWaitFor([&reached] { return reached; });
}

void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar letter : text) {
        // keyClick turns an ASCII char into its key code. A letter such as U+017C is sent as the
        // event's text instead, with no key code of its own.
        if (letter.unicode() < 0x80) {
            QTest::keyClick(widget, static_cast<char>(letter.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        }
    }
}

void TypeInto(QWidget* edit, const QString& text)
{
    edit->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->selectAll();
    TypeText(edit, text);
}

namespace {

bool SaveScreenshotsWith(QWidget& window, QWidget* popup, const QString& name)
{
    if (qEnvironmentVariable("KV_SCREENSHOTS") != QLatin1String("1")) {
        return true;
    }
    if (!QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR))) {
        return false;
    }
    // Everything is placed in window coordinates. For a 400x300 window and a 100x120 popup at
    // (350, 250) the area becomes 450x370. A popup starting at x = -20 moves the left edge there,
    // so the window is drawn 20 to the right.
    QRect area(QPoint(0, 0), window.size());
    QPoint popupAt;
    if (popup != nullptr) {
        popupAt = popup->mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0));
        area = area.united(QRect(popupAt, popup->size()));
    }
    for (const int scale : {1, 2}) {
        // Scale 2 doubles the pixels, while the device pixel ratio keeps the drawing coordinates
        // the same, so the offsets below need no scaling.
        QPixmap picture(area.size() * scale);
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::white);
        window.render(&picture, -area.topLeft());
        if (popup != nullptr) {
            popup->render(&picture, popupAt - area.topLeft());
        }
        if (!picture.save(ScreenshotPath(name, scale), "PNG")) {
            return false;
        }
    }
    return true;
}

} // namespace

bool SaveScreenshots(QWidget& window, const QString& name)
{
    return SaveScreenshotsWith(window, nullptr, name);
}

bool SaveScreenshots(QWidget& window, QWidget& popup, const QString& name)
{
    return SaveScreenshotsWith(window, &popup, name);
}

QString WithoutMnemonic(const QString& text)
{
    QString shown;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // An ampersand at the very end marks nothing and is kept, which also keeps text[at] in
        // range after the extra step.
        if (text[at] == QLatin1Char('&') && at + 1 < text.size()) {
            ++at; // the marker goes; of "&&" one ampersand stays
        }
        shown += text[at];
    }
    return shown;
}

std::vector<int> CutColumns(const QTableView& list)
{
    const QHeaderView& header = *list.horizontalHeader();
    const QAbstractItemView& rows = list; // the table's own hint is not public
    std::vector<int> cut;
    // A column 80 wide with a header hint of 70 and a cell hint of 95 is reported, since 80 < 95;
    // at exactly 95 it is not.
    for (int column = 0; column < header.count(); ++column) {
        if (!header.isSectionHidden(column) &&
            header.sectionSize(column) < std::max(header.sectionSizeHint(column), rows.sizeHintForColumn(column))) {
            cut.push_back(column);
        }
    }
    return cut;
}

void ExpectMatchesGoldenImage(QWidget& window, const QString& golden)
{
    QImage drawn(window.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    window.render(&drawn);
    if (qEnvironmentVariable("KV_UPDATE_GOLDEN") == QLatin1String("1")) {
        ASSERT_TRUE(drawn.save(golden, "PNG")) << golden.toStdString();
    }
    const QImage expected(golden);
    ASSERT_FALSE(expected.isNull()) << "no golden picture " << golden.toStdString()
                                    << "; KV_UPDATE_GOLDEN=1 writes it";
    const long long differing = PictureTest::DifferingPixels(drawn, expected);
    // 64 differing pixels still pass and 65 fail.
    if (differing < 0 || differing > GoldenPixelBudget) {
        const QString kept = QStringLiteral(KV_SCREENSHOT_DIR "/golden/") + QFileInfo(golden).fileName();
        QDir().mkpath(QFileInfo(kept).path());
        drawn.save(kept, "PNG");
        ADD_FAILURE() << golden.toStdString() << ": " << differing << " pixels differ (-1: the size) ("
                      << drawn.width() << "x" << drawn.height() << " drawn, " << expected.width() << "x"
                      << expected.height() << " golden); the picture drawn is " << kept.toStdString()
                      << "; KV_UPDATE_GOLDEN=1 rewrites the golden one after an intended change";
    }
}

void UseClientLanguages(int code)
{
    // Registration runs once and its result is kept: after a failure every later call throws too.
    // When it succeeded, each call still changes the language.
    static const bool registered = Velmocommons::RegisterInterfaceLanguages() &&
                                   Velmocommons::RegisterDocumentLanguages();
    if (!registered || !Velmocommons::ChangeGUILanguage(code)) {
        throw std::runtime_error("The client's languages cannot be registered.");
    }
}

} // namespace GuiTest
