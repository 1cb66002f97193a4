#pragma once

#include "client/documents/frames/AliasChoiceFrame.h"

// The kind of a new means of transport: 1 land vehicle, 2 aircraft, 3 vessel; no empty entry.
// GUI thread only.
namespace Clientdocuments {

class TNewMeansOfTransportTypeFrame : public TAliasChoiceFrame
{
    Q_OBJECT

public:
    explicit TNewMeansOfTransportTypeFrame(QWidget* parent = nullptr);
};

} // namespace Clientdocuments
