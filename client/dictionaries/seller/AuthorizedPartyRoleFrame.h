#pragma once

#include "client/framework/frames/choices/StaticDictionaryListFrame.h"

// The role of an authorised party: an empty entry (code 0), then enforcement authority, judicial
// enforcement officer and tax agent (codes 1-3), texts from the active language shell at each
// rebuild. GUI thread only.
namespace Clientdictionaries {

class TAuthorizedPartyRoleFrame : public Velmocommons::TStaticDictionaryListFrame
{
    Q_OBJECT

public:
    explicit TAuthorizedPartyRoleFrame(QWidget* parent = nullptr);

protected:
    void FillItems() override;
};

} // namespace Clientdictionaries
