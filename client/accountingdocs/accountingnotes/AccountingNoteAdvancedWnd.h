#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>

namespace Clientdictionaries {
class TCurrencySelectWnd;
class TCurrencySelectionFrame;
} // namespace Clientdictionaries

namespace Gxdataspace {
class TAccountingNote;
} // namespace Gxdataspace

namespace Ui {
class TAccountingNoteAdvancedWnd;
} // namespace Ui

// "Additional document settings" of an accounting note: its currencies and their recalculation,
// whether and how recalculations print, the printing language and the printed headers. The note
// changes only in SaveToNote, which the owner calls after OK (a refused rate keeps the dialog
// open and writes nothing). The headers are no field of the note: the choice stays in this one
// dialog for every note printed afterwards in the run, starting at "original". Section
// ACCOUNTINGNOTEADVANCEDWND. Made once and kept; GUI thread only.
namespace Clientaccountingdocs {

class TAccountingNoteHeadersFrame;

class TAccountingNoteAdvancedWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // currencies: the caller's, kept for the dialog's life.
    TAccountingNoteAdvancedWnd(Clientdictionaries::TCurrencySelectWnd& currencies, QWidget* parent = nullptr);
    ~TAccountingNoteAdvancedWnd() override;

    // Not owned; set before LoadFromNote.
    Gxdataspace::TAccountingNote* FNote = nullptr;

    void LoadFromNote();
    // False (the frame has said why) when the typed rate cannot be stored; the note is then unchanged.
    bool SaveToNote();
    void UpdateVisibility();
    TAccountingNoteHeadersFrame& HeadersFrame() const;
    Clientdictionaries::TCurrencySelectionFrame& CurrencySelectionFrame() const { return *FCurrencySelection; }
    void OnShellLoaded() override;
    void accept() override;

private:
    std::unique_ptr<Ui::TAccountingNoteAdvancedWnd> FUi;
    Clientdictionaries::TCurrencySelectionFrame* FCurrencySelection = nullptr;
};

} // namespace Clientaccountingdocs
