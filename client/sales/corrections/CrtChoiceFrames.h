#pragma once

#include "client/documents/frames/AliasChoiceFrame.h"

// The fixed lists of a correction invoice, each with an empty first entry for none (0): its
// settlement mode (1 the original invoice's booking date, 2 the correction's issue date, 3 at
// another date) and the margin procedure of a corrected margin invoice (1 travel agents, 2
// second-hand goods, 3 works of art, 4 collectors' items and antiques). GUI thread only.
namespace Clientsales {

class TCrtModeFrame : public Clientdocuments::TAliasChoiceFrame
{
    Q_OBJECT

public:
    explicit TCrtModeFrame(QWidget* parent = nullptr);
};

class TCrtMarginProcedureFrame : public Clientdocuments::TAliasChoiceFrame
{
    Q_OBJECT

public:
    explicit TCrtMarginProcedureFrame(QWidget* parent = nullptr);
};

} // namespace Clientsales
