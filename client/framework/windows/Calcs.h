#pragma once

// The separate calculator programs started from the client's tools menu. Each kind has one program
// in the client's folder (the 2023 salary kinds share those of the older ones). The client knows
// only the calculators it started itself, by process id: it cannot find other programs' windows on
// every desktop (Wayland), so "running" means "started here and still alive". GUI thread only.
namespace Velmocommons {

enum class TCalcType {
    cvtNone,
    cvtLSalary,
    cvtCSalary,
    cvtTaxInterest,
    cvtStatutoryInterest,
    cvtDepreciation,
    cvtIdentifiers,
    cvtCurrencies,
    cvtMileage,
    cvtDomesticAllowance,
    cvtAbroadAllowance,
    cvtCommercialInterest,
    cvtContractInterest,
    cvtStays,
    cvtVies,
    cvtIban,
    cvtLocalTravels,
    cvtProlongationFee,
    cvtNrb,
    cvtVat,
    cvtLSalary2023,
    cvtCSalary2023,
    cvtDistanceUnits,
    cvtAreaUnits,
    cvtVolumeUnits,
    cvtMassUnits,
};

// The program's file name; empty for cvtNone.
const char* CalcFileName(TCalcType kind);

bool IsCalcRunning(TCalcType kind);
// The desktop decides whether a window comes to the front; true while the calculator runs.
bool ActivateCalc(TCalcType kind);
// Asks the calculator to close (SIGTERM); 0 when it was asked, -1 when none of that kind runs.
int ShutDownCalc(TCalcType kind);
void ShutDownAllCalcs();
// Activates the running calculator of that kind or starts it; an error box when it cannot start.
bool RunCalc(TCalcType kind);

} // namespace Velmocommons
