#pragma once

#include "client/framework/editwindows/ObjectBaseWnd.h"
#include "client/sales/editor/rules/InvoiceChecks.h"

#include <string>
#include <vector>

class QAction;
class QHBoxLayout;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Gxdataspace {
class TRegularInvoiceBase;
} // namespace Gxdataspace

// The common editor window of the invoice kinds: the action bar (Save, Discard, Print, Preview,
// Printer, PDF), saving the document, the close query, the caption and the questions the kinds'
// windows ask while they validate. A new document is inserted (the server's id becomes the
// window's) and shown again; a stored one sends its changed columns. A refused save raises the
// connection's exception: the close query shows it and the window stays open with everything
// typed. Closing with Discard after a command saved the document during the showing answers OK, so
// the caller refreshes its lists. Print and PDF save the document first; nothing is saved, shown
// or printed when the printer's sheet is smaller than A5. The printout is the invoice layout script
// with the settings' invoice template and the copy headers of the advanced options; a PDF is named
// after the document's number. Warehouse, payments and KSeF commands come with their own windows.
// Made once and kept; GUI thread only.
namespace Clientsales {

class TAdvancedInvoiceWnd;
class TIssuerFrame;
class TProductsGridFrame;

class TInvoiceBaseWnd : public Velmocommons::TObjectBaseWnd
{
    Q_OBJECT

public:
    // settings: the caller's, kept for the window's life.
    TInvoiceBaseWnd(std::string section, Clientsettings::TMySettings& settings, QWidget* parent = nullptr);

    QWidget* ActionPanel = nullptr;
    QPushButton* BSave = nullptr;
    QPushButton* BCancel = nullptr;
    QPushButton* BPrint = nullptr;
    QPushButton* BPreview = nullptr;
    QPushButton* BPrinter = nullptr;
    QToolButton* BPDF = nullptr;
    QAction* popSaveAsPdf = nullptr;

    // While set, a missing-data question fails with its warning instead of asking.
    bool StrictValidation = false;

    void SetEditMode(int mode) override;
    // closing: the close query saves; otherwise a command saves and the showing counts as saved.
    bool SaveObject(bool closing) override;
    bool CanCloseOnOk() override;
    void done(int result) override;
    void OnShellLoaded() override;
    void BuildPrintout(std::vector<std::string>& markup) override;
    void PreviewDocument(bool saveFirst, bool switchToEdit) override;

    // True when the condition is false; otherwise asks the prompt (or, strict, shows the warning).
    bool ConfirmMissingData(bool condition, const char* promptKey, const char* warningKey);
    // Walks the failing checks in order: an error or a No stops with false.
    bool AskInvoiceChecks(const TInvoiceCheckFacts& facts);
    void UpdateCaption();
    void UpdateActionStates();
    bool SavedDuringShowing() const { return FSavedDuringShowing; }
    // Copies the controls into the document, shows the advanced options and, on OK, applies them
    // and shows the rows and the issuer again; false when cancelled.
    bool ShowAdvancedOptions();
    TAdvancedInvoiceWnd* AdvancedInvoiceWnd = nullptr;

protected:
    virtual Gxdataspace::TRegularInvoiceBase* GetSaleDocument() const = 0;
    // A printout is saved for only on a sheet that holds it.
    bool SaveObjectFirst() override;
    bool WritePdf(const std::vector<std::string>& markup, bool asGraphics) override;
    QVBoxLayout& Body() const { return *FBody; }
    std::string Text(const char* key) const;
    Clientsettings::TMySettings& Settings() const { return FSettings; }
    // The derived window's items grid and issuer block, not owned; null when it has none.
    TProductsGridFrame* FItemsGrid = nullptr;
    TIssuerFrame* FIssuerFrame = nullptr;

private:
    bool AskCheck(TInvoiceCheck check);
    void BuildOutputButtons(QHBoxLayout& buttons);
    // Shows the paper error and answers false below an A5 sheet.
    bool PaperFits() const;

    Clientsettings::TMySettings& FSettings;
    QVBoxLayout* FBody = nullptr;
    bool FSavedDuringShowing = false;
};

} // namespace Clientsales
