/*
 * Turns the shared report format dialog into the stocktaking's, giving it the stocktaking's stored
 * format to edit and the stocktaking's caption to show.
 */
#include "client/warehouse/stock/StockTakingFormatWnd.h"

#include "client/commons/reports/ReportFormats.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientwarehouse {

TStockTakingFormatWnd::TStockTakingFormatWnd(QWidget* parent) : TPrintReportFormatWnd(parent)
{
    setObjectName(QStringLiteral("StockTakingFormatWnd"));
    // Again, now that the caption is this window's.
    Velmocommons::GTL_UpdateMe(*this);
}

bool TStockTakingFormatWnd::EditFormat()
{
    return Edit(Clientcommons::ReportFormats().StockTaking, Clientcommons::DefaultReportFormats().StockTaking);
}

void TStockTakingFormatWnd::OnShellLoaded()
{
    // The base goes first, so that a caption it sets is replaced by the stocktaking's and not the
    // other way round.
    TPrintReportFormatWnd::OnShellLoaded();
    setWindowTitle(Velmocommons::ToQString(Velmocommons::GTL_LngStr("STOCKTAKINGWND", "StockTakingWnd")));
}

} // namespace Clientwarehouse
