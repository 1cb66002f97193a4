#pragma once

#include "client/render/scripts/DocRendererScriptBase.h"

namespace Docoutput {

// A script whose document is the base frame around a body that the subclass writes.
class TStandardDocumentScript : public TDocRendererScriptBase
{
public:
    using TDocRendererScriptBase::TDocRendererScriptBase;

    // Clears the list and writes metrics, header, body and footer into it.
    void Make(std::vector<std::string>& output) override;
    virtual void GenerateBody() = 0;
};

} // namespace Docoutput
