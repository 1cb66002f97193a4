#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace Velmocommons {
class TProgressWnd;
}

// A JPK step that talks to the server under the progress window. The connection serves the GUI
// thread only, so the step runs there and the window is kept live between its requests. An
// abortable step holds the window modally and reads Aborted between documents; a single request
// cannot be broken off, so it shows the window without Abort and takes no user input meanwhile.
// The window goes on every way out. GUI thread.
namespace Clientjpk {

void RunUnderProgress(QWidget* parent, const QString& status, bool abortable,
                      const std::function<void(Velmocommons::TProgressWnd& progress)>& step);
// Lets the progress window paint and take the Abort click between two requests.
void KeepProgressLive(bool abortable);

} // namespace Clientjpk
