#pragma once

#include "client/framework/forms/BaseForm.h"

#include <atomic>
#include <functional>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

// The modal progress window of a long operation: a status line, a bar of 0..100 and an Abort
// button. The operation runs on a worker thread while the window is open, so the GUI stays live
// and never waits for it; Abort (or Esc, or closing) only sets Aborted, which the operation reads
// between its steps, and the window closes when the operation returns. Section [PROGRESSWND].
namespace Velmocommons {

class TProgressWnd;

// What the operation sees of its window, from its own thread.
class TProgressTask
{
public:
    explicit TProgressTask(TProgressWnd& window)
        : FWindow(window)
    {
    }

    void SetStatus(const std::string& text);
    void SetPosition(int position);
    bool Aborted() const;

private:
    TProgressWnd& FWindow;
};

class TProgressWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TProgressWnd(QWidget* parent = nullptr);

    // Shows the window modally while work runs on a worker thread; returns once work has
    // returned. An exception of work is raised here, on the GUI thread.
    void Run(const std::function<void(TProgressTask&)>& work);

    void SetStatus(const QString& text);
    QString GetStatus() const;
    void SetPosition(int position);
    int GetPosition() const;
    void SetAbortEnabled(bool enabled);
    bool GetAbortEnabled() const;
    // Set by Abort until Reset; any thread may read it.
    bool Aborted() const { return FAborted.load(); }
    // No abort, position 0, no status: ready for the next operation.
    void Reset();

    // Esc and the window's close button abort, they do not close.
    void reject() override;

    QLabel* LStatus;
    QProgressBar* PBProgress;
    QPushButton* BAbort;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Abort();

    std::atomic<bool> FAborted = false;
    bool FRunning = false;
};

} // namespace Velmocommons
