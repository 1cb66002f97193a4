#pragma once

// Answers the modal windows of a batch by their kind: each dialog and message box once per
// showing, the progress window on every pass of the event loop while it shows (a zero timer, so
// that the batch's own event handling between documents runs it). A handler that presses a button
// opening another modal window must press it later (QTimer::singleShot(0, ...)).
#include "client/objectwindows/lists/DocsProgressWnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <vector>

namespace BatchWindowsTest {

class TModalDispatcher : public QObject
{
public:
    std::function<void(QWidget&)> dialog;
    std::function<void(Velmocommons::TDocsProgressWnd&)> progress;
    // Default: keeps the text and presses the box's default (or only) button.
    std::function<void(QMessageBox&)> message;
    std::vector<QString> messages;

    TModalDispatcher()
    {
        FTimer.setInterval(0);
        QObject::connect(&FTimer, &QTimer::timeout, this, [this] { Poll(); });
        FTimer.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            watched->setProperty(Answered, false);
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    static constexpr const char* Answered = "kvBatchTestAnswered";

    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (auto* window = qobject_cast<Velmocommons::TDocsProgressWnd*>(modal)) {
            if (progress) {
                progress(*window);
            }
            return;
        }
        if (modal->property(Answered).toBool()) {
            return;
        }
        modal->setProperty(Answered, true);
        modal->installEventFilter(this);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.push_back(box->text());
            if (message) {
                message(*box);
            } else {
                QAbstractButton* button = box->defaultButton();
                if (button == nullptr) {
                    button = box->buttons().value(0);
                }
                button->click();
            }
            return;
        }
        if (dialog) {
            dialog(*modal);
        } else {
            modal->close();
        }
    }

    QTimer FTimer;
};

} // namespace BatchWindowsTest
