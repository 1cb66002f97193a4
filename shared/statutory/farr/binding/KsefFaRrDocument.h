#pragma once

// The base of the FA_RR(1) root (TKsefFaRr_Faktura): as the FA(3) root, it reads only a document
// whose root is "Faktura" in its own namespace, so an FA(3) invoice, whose root bears the same name,
// is refused before anything of it is read.

#include "shared/statutory/fa3/binding/KsefFaDocument.h"

namespace KsefFaRr_v1_1 {

class TKsefFaRrDocument : public KsefFa_v3_0::TKsefFaDocument
{
public:
    using KsefFa_v3_0::TKsefFaDocument::TKsefFaDocument;

protected:
    std::string_view FormName() const override { return "FA_RR(1)"; }
};

} // namespace KsefFaRr_v1_1
