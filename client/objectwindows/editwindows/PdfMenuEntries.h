#pragma once

#include <functional>
#include <string>

class QAction;
class QMenu;

// The PDF button's menu of a document window: the plain PDF, the signed PDF and, where the window
// sends its document, a separator and the e-mail (popSaveAsPdf, popSaveAsSignedPdf, popEmail),
// each saving the document first and run through the window's own output steps with its failures
// shown. GUI thread only.
namespace Velmocommons {

class TObjectBaseWnd;

class TPdfMenuEntries
{
public:
    enum class TEmail
    {
        Offered,
        None,
    };

    TPdfMenuEntries(QMenu& menu, TObjectBaseWnd& window, TEmail email = TEmail::Offered);

    // The entries' texts: the window's shell texts of the entries' names.
    void ShowTexts(const std::function<std::string(const char*)>& text) const;

    QAction* SaveAsPdf = nullptr;
    QAction* SaveAsSignedPdf = nullptr;
    // Null without the e-mail.
    QAction* SendByEmail = nullptr;
};

} // namespace Velmocommons
