/*
 * Builds the rows of a fixed tax code check list: the constructor keeps the code table and the
 * text function, sets both captions, and only then fills the list.
 */
#include "client/dictionaries/products/TaxCodeListFrame.h"

#include "client/framework/forms/QtText.h"

namespace Clientdictionaries {

TTaxCodeListFrame::TTaxCodeListFrame(std::span<const TTaxCode> codes, TCodeText codeText, const char* codeCaption,
                                     const char* descriptionCaption, QWidget* parent)
    : TStaticCheckboxDictionaryFrame(parent), FCodes(codes), FCodeText(codeText)
{
    TwoColumns = true;
    FirstColumnCaption = QString::fromUtf8(codeCaption);
    SecondColumnCaption = QString::fromUtf8(descriptionCaption);
    SetShowColumnHeaders(true);
    // Called from a constructor, this runs this class's FillItems, which reads FCodes and
    // FCodeText, set above.
    FillItems();
}

void TTaxCodeListFrame::FillItems()
{
    Clear();
    SetupColumns();
    for (const TTaxCode& code : FCodes) {
        AddOption(code.bit, Velmocommons::ToQString(FCodeText(code.bit)), Velmocommons::ToQString(code.description));
    }
}

} // namespace Clientdictionaries
