#pragma once

#include "client/framework/frames/choices/StaticCheckboxDictionaryFrame.h"

#include <cstdint>
#include <span>
#include <string>

// A two-column check list of fixed tax codes (GTU groups, procedures): one row per code with its
// code text and its Polish description (the same in every interface language), the checked rows
// adding up to the codes' bit set; a bit without a row is dropped when the set is read back. GUI
// thread only; the code tables are plain data.
namespace Clientdictionaries {

struct TTaxCode
{
    std::uint32_t bit;
    const char* description;
};

class TTaxCodeListFrame : public Velmocommons::TStaticCheckboxDictionaryFrame
{
    Q_OBJECT

public:
    using TCodeText = std::string (*)(std::uint32_t bits);

    // codes and the captions outlive the frame.
    TTaxCodeListFrame(std::span<const TTaxCode> codes, TCodeText codeText, const char* codeCaption,
                      const char* descriptionCaption, QWidget* parent);

protected:
    void FillItems() override;

private:
    std::span<const TTaxCode> FCodes;
    TCodeText FCodeText;
};

} // namespace Clientdictionaries
