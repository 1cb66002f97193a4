/*
 * Offers four fixed identifier types through TAliasChoiceFrame, each pairing a code with the key
 * of its text.
 */
#include "client/documents/itemframes/NewMeansOfTransportLandIdentifierTypeFrame.h"

namespace Clientdocuments {

namespace {

constexpr TAliasChoice LandIdentifierTypes[] = {
    {1, "NMTLANDIDENTIFIERTYPE_VIN"},
    {2, "NMTLANDIDENTIFIERTYPE_BODY_NUMBER"},
    {3, "NMTLANDIDENTIFIERTYPE_CHASSIS_NUMBER"},
    {4, "NMTLANDIDENTIFIERTYPE_FRAME_NUMBER"},
};

} // namespace

TNewMeansOfTransportLandIdentifierTypeFrame::TNewMeansOfTransportLandIdentifierTypeFrame(QWidget* parent)
    : TAliasChoiceFrame(LandIdentifierTypes, parent)
{
    // Shorter than the class name; a lookup by object name has to use this form.
    setObjectName(QStringLiteral("LandIdentifierTypeFrame"));
}

} // namespace Clientdocuments
