#include "client/sales/frames/ExemptionTitleFrame.h"

namespace Clientsales {

namespace {

constexpr TAliasChoice ExemptionTitles[] = {
    {1, "EXEMPTIONTITLE_PTU"},
    {2, "EXEMPTIONTITLE_WE"},
    {3, "EXEMPTIONTITLE_OTHER"},
};

} // namespace

TExemptionTitleFrame::TExemptionTitleFrame(QWidget* parent) : TAliasChoiceFrame(ExemptionTitles, parent)
{
    setObjectName(QStringLiteral("ExemptionTitleFrame"));
}

} // namespace Clientsales
