#pragma once

#include "client/dictionaries/products/TaxCodeListFrame.h"

#include <span>

// The check list of the procedure markings of the tax files that a document carries. GUI thread
// only; Procedures is plain data.
namespace Clientdictionaries {

// The fifteen procedures in the list's order.
std::span<const TTaxCode> Procedures();

class TProceduresDictionaryFrame : public TTaxCodeListFrame
{
    Q_OBJECT

public:
    explicit TProceduresDictionaryFrame(QWidget* parent = nullptr);
};

} // namespace Clientdictionaries
