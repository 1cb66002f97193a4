#pragma once

#include <QWidget>

#include <functional>
#include <string>

namespace Clientcommons {
class TServerConnection;
}
namespace Companysettings {
class TMySettings;
}
namespace Velmocommons {
class TWindowRegistry;
}

// The JPK runs of the main window: one kept host owns the kept parameters, report and confirmation
// windows and runs a JPK_FA (argument 1) or JPK_V7 (argument 2) run over them; the selection window
// is made for each run. RegisterJpkWindows adds it to the window registry as "JpkRunsWnd".
// GUI thread.
namespace Clientjpk {

inline constexpr int JpkFaRun = 1;
inline constexpr int JpkV7Run = 2;

class TNewJpkFaWnd;
class TNewJpkV7Wnd;
class TJpkExecutionReportWnd;
class TJpkXmlConfirmWnd;

class TJpkRuns : public QWidget
{
    Q_OBJECT

public:
    TJpkRuns(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
             std::function<bool(std::string& error)> saveCustomSettings, QWidget& owner);

    // True when a file was saved; a failure is shown, never thrown.
    bool Run(int which);

private:
    // The company's settings as a run changed them; a failure is shown as a warning.
    void SaveSettings();

    Clientcommons::TServerConnection& FConnection;
    Companysettings::TMySettings& FSettings;
    std::function<bool(std::string& error)> FSaveCustomSettings;
    QWidget& FOwner;
    TNewJpkFaWnd* FFaParameters = nullptr;
    TNewJpkV7Wnd* FV7Parameters = nullptr;
    TJpkExecutionReportWnd* FReport = nullptr;
    TJpkXmlConfirmWnd* FConfirm = nullptr;
};

void RegisterJpkWindows(Velmocommons::TWindowRegistry& windows);

} // namespace Clientjpk
