/*
 * Only payment documents are checked against the slip paper's size; the other kinds return empty
 * without consulting the sheet source.
 */
#include "client/framework/printranges/rules/PrintRangeRules.h"

#include "client/printouts/designed/PaperChecks.h"

namespace Velmocommons {

std::string PrintRangeRefusal(TPrintRangeKind kind, const Docoutput::TSheetSizeSource& sheets)
{
    if (kind != TPrintRangeKind::PaymentDocuments) {
        return {};
    }
    return Docoutput::PaperSizeError(Docoutput::TPaperFamily::Slip, sheets);
}

} // namespace Velmocommons
