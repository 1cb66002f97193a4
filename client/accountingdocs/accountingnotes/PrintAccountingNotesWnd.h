#pragma once

#include "client/framework/printranges/windows/PrintRangeWnd.h"

// The window the accounting notes list shows before it prints several notes: the range of the
// print-range windows (all shown rows or the selected ones), the printer, and the headers printed
// on each note (1 original, 2 copy, 3 both; 0 when none is chosen), which the window keeps from
// one showing to the next. Section PRINTACCOUNTINGNOTESWND. Made once and kept; GUI thread only.
namespace Clientaccountingdocs {

class TAccountingNoteHeadersFrame;

class TPrintAccountingNotesWnd final : public Velmocommons::TPrintRangeWnd
{
    Q_OBJECT

public:
    explicit TPrintAccountingNotesWnd(QWidget* parent = nullptr);

    int GetHeaders() const;
    // A mode other than 1 to 3 leaves the choice.
    void SetHeaders(int mode);

private:
    TAccountingNoteHeadersFrame* FHeaders = nullptr;
};

} // namespace Clientaccountingdocs
