/*
 * Keeps one map from program file name to process id, and answers questions about running
 * calculators from it. RunCalc adds an entry after a successful start; RunningPid looks it up,
 * probes the process and drops the entry once the process has gone. The other calls go through
 * RunningPid. The map has no lock, so the calls must stay on one thread.
 */
#include "client/framework/windows/Calcs.h"

#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/application/MyApplication.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"

#include <QProcess>

#include <array>
#include <map>
#include <string>

#include <csignal>
#include <sys/types.h>

namespace Velmocommons {

namespace {

// Indexed by the value of TCalcType, so order and count must follow the enum: cvtLSalary2023 is 20
// and gives the same name as cvtLSalary, which is 1.
constexpr std::array<const char*, 26> FileNames{
    "",
    "kvcalc-lsalary",
    "kvcalc-csalary",
    "kvcalc-taxinterest",
    "kvcalc-statutoryinterest",
    "kvcalc-depreciation",
    "kvcalc-identifiers",
    "kvcalc-currencies",
    "kvcalc-mileage",
    "kvcalc-domesticallowance",
    "kvcalc-abroadallowance",
    "kvcalc-commercialinterest",
    "kvcalc-contractinterest",
    "kvcalc-stays",
    "kvcalc-vies",
    "kvcalc-iban",
    "kvcalc-localtravels",
    "kvcalc-prolongationfee",
    "kvcalc-nrb",
    "kvcalc-vat",
    "kvcalc-lsalary",
    "kvcalc-csalary",
    "kvcalc-distanceunits",
    "kvcalc-areaunits",
    "kvcalc-volumeunits",
    "kvcalc-massunits",
};

// The calculators started here, by program file (the kinds sharing a program share its entry).
std::map<std::string, qint64>& Started()
{
    static std::map<std::string, qint64> started;
    return started;
}

// The process id of the kind's running calculator; 0 when none runs.
qint64 RunningPid(TCalcType kind)
{
    const auto found = Started().find(CalcFileName(kind));
    if (found == Started().end()) {
        return 0;
    }
    // Signal 0 delivers nothing; it just tests whether the process can be signalled.
    if (::kill(static_cast<pid_t>(found->second), 0) != 0) {
        Started().erase(found);
        return 0;
    }
    return found->second;
}

} // namespace

const char* CalcFileName(TCalcType kind)
{
    return FileNames[static_cast<std::size_t>(kind)];
}

bool IsCalcRunning(TCalcType kind)
{
    return kind != TCalcType::cvtNone && RunningPid(kind) != 0;
}

bool ActivateCalc(TCalcType kind)
{
    return IsCalcRunning(kind);
}

int ShutDownCalc(TCalcType kind)
{
    // The 0 for "none" must not reach kill, where it would mean the caller's whole process group.
    const qint64 pid = kind != TCalcType::cvtNone ? RunningPid(kind) : 0;
    return pid != 0 ? ::kill(static_cast<pid_t>(pid), SIGTERM) : -1;
}

void ShutDownAllCalcs()
{
    for (const TCalcType kind : {TCalcType::cvtCSalary, TCalcType::cvtLSalary, TCalcType::cvtStatutoryInterest,
                                 TCalcType::cvtTaxInterest}) {
        ShutDownCalc(kind);
    }
    // The list above covers values 1 to 4, this loop 5 to 25. The 2023 salary kinds reach the same
    // entries as the older ones.
    for (int kind = static_cast<int>(TCalcType::cvtDepreciation); kind <= static_cast<int>(TCalcType::cvtMassUnits);
         ++kind) {
        ShutDownCalc(static_cast<TCalcType>(kind));
    }
}

bool RunCalc(TCalcType kind)
{
    if (IsCalcRunning(kind)) {
        return ActivateCalc(kind);
    }
    const std::string path = MyApp().GetDirectory() + CalcFileName(kind);
    qint64 pid = 0;
    // cvtNone is tested before the start, so its empty name is not run as a program; it ends in
    // the error box.
    if (kind == TCalcType::cvtNone || !QProcess::startDetached(ToQString(path), {}, QString(), &pid)) {
        ErrorMsg(GTL_LngStr("Calculators", "ErrorCannotRun", path));
        return false;
    }
    Started()[CalcFileName(kind)] = pid;
    return true;
}

} // namespace Velmocommons
