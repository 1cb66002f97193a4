#pragma once

// The JPK_V7 schema class of structure version 3: one tree for both variants, switched once after
// Initialize to the monthly (JPK_V7M, VAT-7) or the quarterly (JPK_V7K, VAT-7K) form, which declares
// the variant's namespaces and omits the other variant's form codes and the quarter of the monthly
// form. A tree to read a file into is switched to the file's variant first: the namespaces tell the
// reader which elements are the binding's. GUI thread.

#include "shared/statutory/jpkv7/generated/JpkV7_v3_0.h"

namespace JpkV7_v3_0 {

class TJpkV7 : public TJpkV7Schema
{
public:
    // Null before Initialize.
    TJpkV7_JPK* Document();
    void SelectVariantM() { SelectVariant(false); }
    void SelectVariantK() { SelectVariant(true); }

private:
    void SelectVariant(bool quarterly);
};

} // namespace JpkV7_v3_0
