#pragma once

#include "client/documents/frames/AliasChoiceFrame.h"

// Which identifier a land vehicle has: 1 VIN, 2 body, 3 chassis, 4 frame number; no empty entry.
// GUI thread only.
namespace Clientdocuments {

class TNewMeansOfTransportLandIdentifierTypeFrame : public TAliasChoiceFrame
{
    Q_OBJECT

public:
    explicit TNewMeansOfTransportLandIdentifierTypeFrame(QWidget* parent = nullptr);
};

} // namespace Clientdocuments
