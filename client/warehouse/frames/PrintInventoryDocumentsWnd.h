#pragma once

#include "client/framework/printranges/windows/PrintRangeWnd.h"

// The inventory documents list's print window ("Settings..."): the range (all shown rows or the
// selected ones), the printer, and the headers of the notes' copies (the original at first; later
// showings keep the last choice). Section PRINTINVENTORYDOCUMENTSWND. Made once and kept; GUI
// thread only.
namespace Clientwarehouse {

class TInventoryDocumentHeadersFrame;

class TPrintInventoryDocumentsWnd final : public Velmocommons::TPrintRangeWnd
{
    Q_OBJECT

public:
    explicit TPrintInventoryDocumentsWnd(QWidget* parent = nullptr);

    // 1 the original, 2 the copy, 3 both; 0 when nothing is chosen.
    int GetHeaders() const;
    void SetHeaders(int headers);
    void OnShellLoaded() override;

private:
    TInventoryDocumentHeadersFrame* FHeaders = nullptr;
};

} // namespace Clientwarehouse
