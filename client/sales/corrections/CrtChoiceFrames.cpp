#include "client/sales/corrections/CrtChoiceFrames.h"

namespace Clientsales {

namespace {

constexpr Clientdocuments::TAliasChoice CrtModes[] = {
    {1, "CRTMODE_ORIGINAL_DATE"},
    {2, "CRTMODE_CORRECTION_DATE"},
    {3, "CRTMODE_OTHER_DATE"},
};

constexpr Clientdocuments::TAliasChoice MarginProcedures[] = {
    {1, "MARGINPROCEDURE_TRAVELS_AGENCY"},
    {2, "MARGINPROCEDURE_SECOND_HAND_GOODS"},
    {3, "MARGINPROCEDURE_WORKS_OF_ART"},
    {4, "MARGINPROCEDURE_COLLECTORS_ITEMS"},
};

} // namespace

TCrtModeFrame::TCrtModeFrame(QWidget* parent) : Clientdocuments::TAliasChoiceFrame(CrtModes, parent)
{
    setObjectName(QStringLiteral("CrtModeFrame"));
    SetShowEmpty(true);
    SelectValue(0);
}

TCrtMarginProcedureFrame::TCrtMarginProcedureFrame(QWidget* parent) : Clientdocuments::TAliasChoiceFrame(MarginProcedures, parent)
{
    setObjectName(QStringLiteral("CrtMarginProcedureFrame"));
    SetShowEmpty(true);
    SelectValue(0);
}

} // namespace Clientsales
