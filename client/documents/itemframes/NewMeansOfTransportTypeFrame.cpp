/*
 * Hands TAliasChoiceFrame a fixed table of three codes with their text keys, and sets the object
 * name used to find the frame.
 */
#include "client/documents/itemframes/NewMeansOfTransportTypeFrame.h"

namespace Clientdocuments {

namespace {

constexpr TAliasChoice TransportKinds[] = {
    {1, "NMTTYPE_LAND"},
    {2, "NMTTYPE_AIR"},
    {3, "NMTTYPE_VESSEL"},
};

} // namespace

TNewMeansOfTransportTypeFrame::TNewMeansOfTransportTypeFrame(QWidget* parent) : TAliasChoiceFrame(TransportKinds, parent)
{
    setObjectName(QStringLiteral("TypeFrame"));
}

} // namespace Clientdocuments
