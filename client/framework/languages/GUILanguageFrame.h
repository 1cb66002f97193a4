#pragma once

#include "client/framework/languages/LanguageFrameBase.h"

// The interface languages, as "Name (ISO)". GUI thread only.
namespace Velmocommons {

class TGUILanguageFrame : public TLanguageFrameBase
{
    Q_OBJECT

public:
    using TLanguageFrameBase::TLanguageFrameBase;

    void Load() override;
};

// "Name (ISO)" of an interface language, as its lists show it.
QString GUILanguageText(const TLanguageRecord& record);

} // namespace Velmocommons
