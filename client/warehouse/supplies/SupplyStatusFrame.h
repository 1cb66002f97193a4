#pragma once

#include "client/documents/frames/AliasChoiceFrame.h"

// The supply's status as a drop-down, its texts from DBALIASES: draft, awaiting, completed,
// cancelled. A value the list lacks selects nothing and reads back as 0. GUI thread only.
namespace Clientwarehouse {

class TSupplyStatusFrame : public Clientdocuments::TAliasChoiceFrame
{
    Q_OBJECT

public:
    explicit TSupplyStatusFrame(QWidget* parent = nullptr);
};

} // namespace Clientwarehouse
