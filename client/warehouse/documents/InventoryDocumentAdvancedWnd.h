#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>

namespace Ui {
class TInventoryDocumentAdvancedWnd;
} // namespace Ui

namespace Clientdictionaries {
class TCurrencyFrame;
class TCurrencySelectWnd;
} // namespace Clientdictionaries

namespace Gxdataspace {
class TInventoryDocument;
} // namespace Gxdataspace

// "Additional document settings" of a goods note: its printing language and the printed headers,
// and for a dispatched note its currency and calculation method (a received note has neither).
// The note changes only in ApplyToNote, which the owner calls after OK: the language, and for a
// dispatched note the currency and the method. The headers are no field of the note: the owner
// resets them from the settings on every first showing of a note and reads them when it prints,
// so a choice counts whether the dialog was left with OK or Cancel. Laid out by
// InventoryDocumentAdvancedWnd.ui; section GOODSDISPATCHEDNOTEADVANCEDWND or
// GOODSRECEIVEDNOTEADVANCEDWND. Made once per note window and kept; GUI thread only.
namespace Clientwarehouse {

class TInventoryDocumentHeadersFrame;

class TInventoryDocumentAdvancedWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // currencies: the caller's, kept for the dialog's life; null for a received note's dialog,
    // which shows no currency and no calculation method.
    explicit TInventoryDocumentAdvancedWnd(Clientdictionaries::TCurrencySelectWnd* currencies,
                                           QWidget* parent = nullptr);
    ~TInventoryDocumentAdvancedWnd() override;

    void LoadFromNote(const Gxdataspace::TInventoryDocument& note);
    void ApplyToNote(Gxdataspace::TInventoryDocument& note) const;
    // 1 the original, 2 the copy, 3 both.
    void ResetHeaders(int headers);
    int Headers() const;
    TInventoryDocumentHeadersFrame& HeadersFrame() const;
    void OnShellLoaded() override;

private:
    std::unique_ptr<Ui::TInventoryDocumentAdvancedWnd> FUi;
    Clientdictionaries::TCurrencyFrame* FCurrencyFrame = nullptr;
};

} // namespace Clientwarehouse
