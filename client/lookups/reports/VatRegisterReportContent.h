#pragma once

#include "client/lookups/reports/VatRegisterReportForm.h"
#include "shared/vatentities/VatRegisterReport.h"

#include <string>

// The content of the VAT payer register report, the same in every output: the first selected
// entity's rows, in the full report its accounts and persons, then the request's rows. Captions come
// from the active interface language (the full report's section includes the basic one's).
namespace Clientlookups {

inline constexpr const char* BasicReportSection = "VATREGISTERCLIENTBASICREPORTSCRIPT";
inline constexpr const char* FullReportSection = "VATREGISTERCLIENTFULLREPORTSCRIPT";

// The report's title in its section.
std::string VatRegisterReportTitle(bool fullReport);

// The first entity marked Selected; null when none is.
const Vatentities::TVatRegisterEntity* SelectedEntity(const Vatentities::TVatRegisterReport& report);

// Writes nothing when no entity is selected.
void WriteVatRegisterContent(const Vatentities::TVatRegisterReport& report, bool fullReport,
                             TVatRegisterReportForm& form);

// The entity's status word, upper-cased: 0 active, 1 exempt (both "yes"), any other not registered.
std::string VatStatusWord(std::int32_t statusVat);
bool IsVatStatusYes(std::int32_t statusVat);

// The class words of a row ("important", "status") and of its value cell (first, if not empty,
// then "status_yes" or "status_no"), joined by blanks.
std::string VatRowClasses(TVatRegisterRowStyles styles);
std::string VatValueClasses(TVatRegisterRowStyles styles, std::string_view first);

} // namespace Clientlookups
