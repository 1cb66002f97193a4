#pragma once

// The JPK_V7 schema classes of the three structure versions: each version's tree holds both
// variants, switched once after Initialize to the monthly (JPK_V7M, VAT-7) or the quarterly
// (JPK_V7K, VAT-7K) form, which declares that variant's namespaces and omits the other variant's form
// codes and the quarter of the monthly form. A tree to read a file into is switched to the file's
// variant first: the namespaces tell the reader which elements are the binding's. GUI thread.

#include "shared/statutory/jpkv7/generated/JpkV7_v1_0.h"
#include "shared/statutory/jpkv7/generated/JpkV7_v2_0.h"
#include "shared/statutory/jpkv7/generated/JpkV7_v3_0.h"

#include <string>
#include <vector>

namespace JpkV7Common {

// The namespace declarations of a version's variant, in the order written.
std::vector<std::string> JpkV7Namespaces(int version, bool quarterly);

template <int Version, class TSchema, class TRoot> class TJpkV7Of : public TSchema
{
public:
    // Null before Initialize.
    TRoot* Document() { return dynamic_cast<TRoot*>(this->RootDocument.get()); }
    void SelectVariantM() { SelectVariant(false); }
    void SelectVariantK() { SelectVariant(true); }

private:
    void SelectVariant(bool quarterly)
    {
        TRoot& root = *Document();
        for (std::string& declaration : JpkV7Namespaces(Version, quarterly))
            root.Namespaces.push_back(std::move(declaration));
        root.Naglowek.KodFormularzaV7M.Omitted = quarterly;
        root.Naglowek.KodFormularzaV7K.Omitted = !quarterly;
        auto& header = root.Deklaracja.Naglowek;
        header.KodFormularzaDeklVAT7.Omitted = quarterly;
        header.KodFormularzaDeklVAT7K.Omitted = !quarterly;
        header.WariantFormularzaDeklVAT7.Omitted = quarterly;
        header.WariantFormularzaDeklVAT7K.Omitted = !quarterly;
        header.Kwartal.Omitted = !quarterly;
    }
};

} // namespace JpkV7Common

namespace JpkV7_v1_0 {
using TJpkV7 = JpkV7Common::TJpkV7Of<1, TJpkV7Schema, TJpkV7_JPK>;
}
namespace JpkV7_v2_0 {
using TJpkV7 = JpkV7Common::TJpkV7Of<2, TJpkV7Schema, TJpkV7_JPK>;
}
namespace JpkV7_v3_0 {
using TJpkV7 = JpkV7Common::TJpkV7Of<3, TJpkV7Schema, TJpkV7_JPK>;
}
