#pragma once

#include "client/framework/frames/dictionary/RemarksWnd.h"

// The remarks of an accounting note, with the saved remarks of accounting notes (ready texts of
// kind 4). The note's items frame opens it. Made once and kept. Section [ACCOUNTINGNOTEREMARKSWND].
// GUI thread only.
namespace Clientaccountingdocs {

class TAccountingNoteRemarksWnd : public Velmocommons::TRemarksWnd
{
    Q_OBJECT

public:
    TAccountingNoteRemarksWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
};

} // namespace Clientaccountingdocs
