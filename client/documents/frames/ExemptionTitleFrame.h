#pragma once

#include "client/documents/frames/AliasChoiceFrame.h"

// The legal title of a VAT exemption (1 the VAT act, 2 the directive 2006/112/WE, 3 another, whose
// text the owner keeps beside it): the advanced options of invoices and orders and the sales page
// of the settings. No empty entry: a value outside 1-3 leaves nothing chosen, which reads as 0.
// GUI thread only.
namespace Clientdocuments {

class TExemptionTitleFrame : public TAliasChoiceFrame
{
    Q_OBJECT

public:
    explicit TExemptionTitleFrame(QWidget* parent = nullptr);
};

} // namespace Clientdocuments
