/*
 * Joins the windows and services of a JPK run and starts the flow for the kind asked. The
 * registry's factory creates a hidden TJpkRuns, and its open callback passes the argument on to
 * Run. Run builds the selection window and services anew, reuses the report, confirmation and
 * parameter windows, and lends them all to a flow that ends before the call returns.
 */
#include "client/jpk/windows/JpkWindows.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/jpk/flows/JpkFaGui.h"
#include "client/jpk/flows/JpkV7Gui.h"
#include "client/jpk/windows/JpkExecutionReportWnd.h"
#include "client/jpk/windows/JpkRunServices.h"
#include "client/jpk/windows/JpkSelectWnd.h"
#include "client/jpk/windows/JpkXmlConfirmWnd.h"
#include "client/jpk/windows/NewJpkFaWnd.h"
#include "client/jpk/windows/NewJpkV7Wnd.h"
#include "shared/foundation/application/MyApplication.h"

#include <exception>

namespace Clientjpk {

TJpkRuns::TJpkRuns(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                   std::function<bool(std::string& error)> saveCustomSettings, QWidget& owner)
    : QWidget(&owner)
    , FConnection(connection)
    , FSettings(settings)
    , FSaveCustomSettings(std::move(saveCustomSettings))
    , FOwner(owner)
{
    setObjectName(QStringLiteral("JpkRunsWnd"));
    hide();
}

bool TJpkRuns::Run(int which)
{
    // Created on the first run as children of the owner, which deletes them. Both are made
    // together, so one test serves for both.
    if (FReport == nullptr) {
        FReport = new TJpkExecutionReportWnd(&FOwner);
        FConfirm = new TJpkXmlConfirmWnd(&FOwner);
    }
    // Any value other than JpkFaRun is taken as a V7 run, here and in the branches below.
    const TJpkSelectionKind kind = which == JpkFaRun ? TJpkSelectionKind::Fa : TJpkSelectionKind::V7;
    TJpkSelectWnd selection(FConnection, kind, &FOwner);
    TJpkServerLoader loader(FConnection, &FOwner);
    TJpkFileSaveDialog save(kind, &FOwner);
    const TJpkRunWindows windows{selection, loader, *FReport, *FConfirm, save};
    try {
        if (which == JpkFaRun) {
            if (FFaParameters == nullptr)
                FFaParameters = new TNewJpkFaWnd(&FOwner);
            TJpkFaGui flow(*FFaParameters, windows, FSettings);
            flow.OnSaveSettings = [this](bool) { SaveSettings(); };
            return flow.Execute();
        }
        if (FV7Parameters == nullptr)
            FV7Parameters = new TNewJpkV7Wnd(&FOwner);
        const auto& application = Velmocommons::MyApp();
        TJpkV7Gui flow(*FV7Parameters, windows, application.ProductName() + " " + application.FileVersion(),
                       JpkV7TaxpayerOf(FSettings), FSettings);
        flow.OnSaveSettings = [this] { SaveSettings(); };
        return flow.Execute();
    } catch (const std::exception& error) {
        // A standard exception that leaves the flow ends the run here: its text is shown and the
        // run counts as not done.
        Velmocommons::ErrorMsg(error.what());
        return false;
    }
}

void TJpkRuns::SaveSettings()
{
    std::string error;
    // Without a callback nothing is saved. A failed save warns but does not stop the flow.
    if (FSaveCustomSettings && !FSaveCustomSettings(error))
        Velmocommons::WarnMsg(error);
}

void RegisterJpkWindows(Velmocommons::TWindowRegistry& windows)
{
    using Velmocommons::TWindowLifetime;
    windows.Register(
        "JpkRunsWnd", TWindowLifetime::Kept,
        [](Velmocommons::TWindowRegistry::TContext& c) {
            return new TJpkRuns(c.Connection, c.Settings, c.SaveCustomSettings, c.Owner);
        },
        [](QWidget& window, int argument) { dynamic_cast<TJpkRuns&>(window).Run(argument); });
}

} // namespace Clientjpk
