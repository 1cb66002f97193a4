#pragma once

#include "client/fiscal/novitus/PrintoutHeader.h"
#include "client/fiscal/rules/PrintoutHeaderEditing.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TNovitusPrintoutHeaderFrame;
}

// The printout header's lines as a list (NovitusPrintoutHeaderFrame.ui: text, alignment, font),
// with add, edit (also a double click), delete, up and down. It edits the header it was given
// directly; a cancelled add takes its line out again. Texts from [NOVITUSPRINTOUTHEADERFRAME].
// GUI thread only.
namespace Clientfiscal {

class TNovitusPrintoutHeaderFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TNovitusPrintoutHeaderFrame(QWidget* parent = nullptr);
    ~TNovitusPrintoutHeaderFrame() override;

    // Lists the header, which must outlive the frame's use of it.
    void Load(TPrintoutHeader& header);

private:
    void UpdateInterface();
    void RefreshItem(int row);
    void AddLine();
    void DoEdit();
    void DeleteLine();
    void MoveSelectedLine(int delta);
    // The selected row, -1 for none.
    int Selected() const;
    void Select(int row);

    std::unique_ptr<Ui::TNovitusPrintoutHeaderFrame> FUi;
    TPrintoutHeader* FPrintoutHeader = nullptr;
    TPrintoutHeaderListTexts FTexts;
};

} // namespace Clientfiscal
