/*
 * Hands the drop-down base a fixed table of status numbers and text keys; the chosen number is
 * what goes into the supply's status.
 */
#include "client/warehouse/supplies/SupplyStatusFrame.h"

namespace Clientwarehouse {

namespace {

constexpr Clientdocuments::TAliasChoice SupplyStatuses[] = {
    {1, "SUPPLYSTATUS_DRAFT"}, {2, "SUPPLYSTATUS_AWAITING"}, {3, "SUPPLYSTATUS_COMPLETED"}, {4, "SUPPLYSTATUS_CANCELLED"}};

} // namespace

TSupplyStatusFrame::TSupplyStatusFrame(QWidget* parent) : TAliasChoiceFrame(SupplyStatuses, parent)
{
    setObjectName(QStringLiteral("SupplyStatusFrame"));
}

} // namespace Clientwarehouse
