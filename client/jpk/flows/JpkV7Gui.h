#pragma once

// One JPK_V7M/K run: parameters (starting from the company's tax office in the settings, the office
// chosen stored back and saved through OnSaveSettings), the selection of the range the scope takes
// from the period, the documents loaded from the server (each keeping whether it is tied to a
// fiscal receipt), the register file of the chosen structure version naming the company's seller
// as the taxpayer and the chosen office, the report (only with lines), the confirmation and the
// save. A cancel after the parameters shows them
// again with every value kept; only a cancel of the parameters or a saved file ends the run. A
// seller without a valid NIP makes no run at all. Everything a pass made is released on every way
// out, an exception included. GUI thread; no Qt.

#include "client/jpk/flows/JpkRunReport.h"
#include "client/jpk/flows/JpkRunWindows.h"
#include "client/jpk/rules/JpkTaxpayerOfSeller.h"

#include <functional>
#include <string>

namespace Clientjpk {

class TJpkV7Gui : public TJpkRunReport
{
public:
    // systemName: the product's name and version, written as NazwaSystemu; taxpayer: the seller.
    TJpkV7Gui(TJpkV7ParametersWindow& parameters, TJpkRunWindows windows, std::string systemName,
              TJpkV7Taxpayer taxpayer, Companysettings::TMySettings& settings);

    // True when the file was saved, false when the parameters were cancelled. A taxpayer NIP that
    // is not valid raises, with InvalidSellerNipText, before any window is shown.
    bool Execute();

    // After the settings took the office of accepted parameters.
    std::function<void()> OnSaveSettings;

private:
    enum class TPassEnd { Cancelled, Saved };
    TPassEnd RunPass(const TJpkV7Parameters& parameters);

    TJpkV7ParametersWindow& FParameters;
    TJpkRunWindows FWindows;
    std::string FSystemName;
    TJpkV7Taxpayer FTaxpayer;
    Companysettings::TMySettings& FSettings;
};

} // namespace Clientjpk
