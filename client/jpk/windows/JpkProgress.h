#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace Velmocommons {
class TProgressWnd;
}

// A JPK step that talks to the server under the progress window. The connection serves the GUI
// thread only, so the step runs there and the window is kept live between its requests, while the
// window below it takes no input. An abortable step reads Aborted between documents; a single
// request cannot be broken off, so it shows no Abort and takes no user input meanwhile. Both
// windows are as they were on every way out. GUI thread.
namespace Clientjpk {

void RunUnderProgress(QWidget* parent, const QString& status, bool abortable,
                      const std::function<void(Velmocommons::TProgressWnd& progress)>& step);
// Lets the progress window paint and take the Abort click between two requests.
void KeepProgressLive(bool abortable);

} // namespace Clientjpk
