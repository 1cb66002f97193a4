#pragma once

// One JPK_FA run: parameters (stored into the settings and saved through OnSaveSettings), the
// selection, the documents loaded from the server, the file of the chosen structure version built
// with every refused value and skipped document as a report line, the report (only with lines), the
// confirmation and the save. A cancel anywhere ends the run with false; everything the run made is
// released on every way out, an exception included. GUI thread; no Qt.

#include "client/jpk/flows/JpkRunReport.h"
#include "client/jpk/flows/JpkRunWindows.h"

#include <functional>
#include <string>

namespace Clientjpk {

class TJpkFaGui : public TJpkRunReport
{
public:
    TJpkFaGui(TJpkFaParametersWindow& parameters, TJpkRunWindows windows, Companysettings::TMySettings& settings);

    // True only when the file was saved.
    bool Execute();

    // Saves the settings once the parameters were taken; its answer is not looked at.
    std::function<void(bool)> OnSaveSettings;

private:
    TJpkFaParametersWindow& FParameters;
    TJpkRunWindows FWindows;
    Companysettings::TMySettings& FSettings;
};

} // namespace Clientjpk
