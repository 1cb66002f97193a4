#include "client/sales/corrections/CrtChoiceFrames.h"

namespace Clientsales {

namespace {

constexpr Clientsales::TAliasChoice CrtModes[] = {
    {1, "CRTMODE_ORIGINAL_DATE"},
    {2, "CRTMODE_CORRECTION_DATE"},
    {3, "CRTMODE_OTHER_DATE"},
};

constexpr Clientsales::TAliasChoice MarginProcedures[] = {
    {1, "MARGINPROCEDURE_TRAVELS_AGENCY"},
    {2, "MARGINPROCEDURE_SECOND_HAND_GOODS"},
    {3, "MARGINPROCEDURE_WORKS_OF_ART"},
    {4, "MARGINPROCEDURE_COLLECTORS_ITEMS"},
};

} // namespace

TCrtModeFrame::TCrtModeFrame(QWidget* parent) : TAliasChoiceFrame(CrtModes, parent)
{
    setObjectName(QStringLiteral("CrtModeFrame"));
    SetShowEmpty(true);
    SelectValue(0);
}

TCrtMarginProcedureFrame::TCrtMarginProcedureFrame(QWidget* parent) : TAliasChoiceFrame(MarginProcedures, parent)
{
    setObjectName(QStringLiteral("CrtMarginProcedureFrame"));
    SetShowEmpty(true);
    SelectValue(0);
}

} // namespace Clientsales
