#pragma once

#include "client/framework/languages/LanguageFrameBase.h"

// The document languages, as "Name (ISO)" ("Name" alone when the record has no symbol); the
// embedding window's section includes DOCLANGUAGEFRAME, whose list renames them. GUI thread only.
namespace Velmocommons {

class TDocLanguageFrame : public TLanguageFrameBase
{
    Q_OBJECT

public:
    using TLanguageFrameBase::TLanguageFrameBase;

    void Load() override;
};

} // namespace Velmocommons
