#pragma once

#include "client/objectwindows/editwindows/PdfMenuEntries.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QWidget;

// The output buttons of a document window's action panel: Print, Preview, Printer and the PDF
// button whose menu holds the plain and signed PDF and, where the window sends its document, the
// e-mail (object names BPrint, BPreview, BPrinter, BPDF, PdfMenu), each running the window's own
// output with its failures shown; a click on the PDF button opens its menu. GUI thread only.
namespace Velmocommons {

class TObjectBaseWnd;

struct TOutputButtons
{
    // In the row's order.
    std::vector<QAbstractButton*> Buttons;
    std::unique_ptr<TPdfMenuEntries> PdfEntries;

    // The buttons' and entries' texts: the window's shell texts of their names.
    void ShowTexts(const std::function<std::string(const char*)>& text) const;
};

// The buttons added to the row on the panel.
TOutputButtons AddOutputButtons(QWidget& panel, QHBoxLayout& row, TObjectBaseWnd& window,
                                TPdfMenuEntries::TEmail email);

} // namespace Velmocommons
