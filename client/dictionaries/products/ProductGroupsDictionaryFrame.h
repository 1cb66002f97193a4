#pragma once

#include "client/dictionaries/products/TaxCodeListFrame.h"

#include <span>

// The check list of the GTU goods groups that a product or a document carries. GUI thread only;
// GtuGroups is plain data.
namespace Clientdictionaries {

// The thirteen groups in the list's order.
std::span<const TTaxCode> GtuGroups();

class TProductGroupsDictionaryFrame : public TTaxCodeListFrame
{
    Q_OBJECT

public:
    explicit TProductGroupsDictionaryFrame(QWidget* parent = nullptr);
};

} // namespace Clientdictionaries
