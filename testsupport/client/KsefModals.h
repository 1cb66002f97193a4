#pragma once

// Answering the windows a KSeF operation opens, in order, skipping the progress windows of its
// KSeF calls (which come and go as fast as the fake answers). Keys only: each action types into
// the window it gets. A window that opens when no answer is left is recorded and closed, so that
// the test fails instead of waiting for ever.
#include "client/framework/windows/ProgressWnd.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KsefWindowsTest {

using TKsefModalAction = std::function<void(QWidget& modal)>;

// A window answered once is not answered again while it stays shown (a dialog under the question it
// asked becomes the active one again); shown anew it counts as new.
class TForgetWhenHidden : public QObject
{
public:
    static constexpr const char* Answered = "kvKsefAnswered";
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            watched->setProperty(Answered, false);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

class TKsefModals
{
public:
    TKsefModals() { Schedule(); }
    ~TKsefModals() { *FAlive = false; }

    void Answer(std::vector<TKsefModalAction> actions)
    {
        for (TKsefModalAction& action : actions)
            FPending.push_back(std::move(action));
    }
    bool AllAnswered() const { return FPending.empty(); }
    // The titles of the windows answered, in order, and of those no answer was left for.
    std::vector<std::string> titles;
    std::vector<std::string> unexpected;

private:
    void Schedule()
    {
        QTimer::singleShot(10, [this, alive = FAlive] {
            if (*alive)
                Poll();
        });
    }

    // The next poll comes before the action, which may open the next window inside it.
    void Poll()
    {
        Schedule();
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || qobject_cast<Velmocommons::TProgressWnd*>(modal) ||
            modal->property(TForgetWhenHidden::Answered).toBool())
            return;
        // Windows the test answers through GuiTest::AnswerModals are its, also while their action
        // waits in the event loop after it was taken from the queue.
        if (GuiTest::IsAnsweredByAction(*modal) || (FPending.empty() && !GuiTest::AllModalsAnswered()))
            return;
        modal->setProperty(TForgetWhenHidden::Answered, true);
        modal->installEventFilter(new TForgetWhenHidden(modal));
        if (FPending.empty()) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            unexpected.push_back(modal->windowTitle().toStdString() + ": " +
                                 (box != nullptr ? box->text().toStdString() : std::string()));
            modal->close();
            return;
        }
        TKsefModalAction action = std::move(FPending.front());
        FPending.pop_front();
        titles.push_back(modal->windowTitle().toStdString());
        // Keys go to the focus: the window must be the active one first, also on a loaded machine.
        GuiTest::ActivateWindow(*modal);
        action(*modal);
    }

    std::deque<TKsefModalAction> FPending;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

// Enter on the window's focus widget (its default button when the focus is on none).
inline TKsefModalAction Enter()
{
    return [](QWidget& modal) {
        QWidget* focus = modal.focusWidget() != nullptr ? modal.focusWidget() : &modal;
        QTest::keyClick(focus, Qt::Key_Return);
    };
}

// A message box answered by its button's key (Space on the button); its text kept when asked.
inline TKsefModalAction Key(QMessageBox::StandardButton button, std::string* text = nullptr)
{
    return [button, text](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box == nullptr || box->button(button) == nullptr) {
            modal.close();
            return;
        }
        if (text != nullptr)
            *text = box->text().toStdString();
        box->button(button)->setFocus();
        QTest::keyClick(box->button(button), Qt::Key_Space);
    };
}

} // namespace KsefWindowsTest
