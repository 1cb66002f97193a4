#pragma once

// One allowed value of a simple type, with the texts the pick lists show beside it.

#include "shared/foundation/values/Multivar.h"

#include <string>

namespace Xsd {

class TXsdValue;

class TXsdEnumeratedItem
{
public:
    TXsdEnumeratedItem(TXsdValue* owner, Velmocommons::TMultiVar value, std::string label,
                       std::string description)
        : Owner(owner), Value(std::move(value)), Label(std::move(label)), Description(std::move(description))
    {
    }

    TXsdValue* Owner;
    Velmocommons::TMultiVar Value;
    std::string Label;
    std::string Description;
};

} // namespace Xsd
