#pragma once

#include "client/documents/frames/AliasChoiceFrame.h"

// An invoice's scope: 1 the whole, 2 a down payment, 3 the final invoice, with an empty first
// entry "(undefined)" for none (0). GUI thread only.
namespace Clientsales {

class TInvoiceScopeFrame : public Clientdocuments::TAliasChoiceFrame
{
    Q_OBJECT

public:
    explicit TInvoiceScopeFrame(QWidget* parent = nullptr);
};

} // namespace Clientsales
