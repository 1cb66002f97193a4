#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;

namespace Ui {
class TInvoiceModeSelectionFrame;
}

// The three calculation methods side by side (InvoiceModeSelectionFrame.ui), each with its sample invoice,
// a title and its hint; selectable, a radio button stands in for each title. Moving the mouse over a picture
// marks it in orange; a click asks the owner to show it enlarged (OnChartClick with the caption key and the
// picture's name). Section INVOICEMODESELECTIONFRAME. Tests find the widgets by name (NetImage, GrossImage,
// MixedImage, RBNetInvoice, RBGrossInvoice, RBMixedInvoice, LNetInvoice, LGrossInvoice, LMixedInvoice,
// LNetInvoiceHint, LGrossInvoiceHint, LMixedInvoiceHint, LLegal). GUI thread only.
namespace Clientdocuments {

class TInvoiceModeSelectionFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TInvoiceModeSelectionFrame(QWidget* parent = nullptr);
    ~TInvoiceModeSelectionFrame() override;

    void SetSelectable(bool selectable);
    bool Selectable() const { return FSelectable; }
    // 1 net, 2 gross, 3 mixed by the first checked radio button; 0 when none is.
    std::uint32_t GetSelectedMode() const;
    // Whether the picture is marked as under the mouse.
    bool IsHighlighted(const QLabel& image) const;
    void ApplyTexts();

    std::function<void(const char* captionKey, const char* resourceName)> OnChartClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateVisibility();
    // 0 net, 1 gross, 2 mixed; -1 for what is none of the pictures.
    int PictureIndexOf(const QObject* watched) const;
    void DrawFrame(QLabel& image, bool highlighted);

    std::unique_ptr<Ui::TInvoiceModeSelectionFrame> FUi;
    bool FSelectable = true;
};

} // namespace Clientdocuments
