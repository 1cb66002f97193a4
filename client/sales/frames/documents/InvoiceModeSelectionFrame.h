#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QRadioButton;

// The three calculation methods side by side, each with its sample invoice, a title and its hint;
// selectable, a radio button stands in for each title. Moving the mouse over a picture marks it in
// orange; a click asks the owner to show it enlarged (OnChartClick with the caption key and the
// picture's name). Section INVOICEMODESELECTIONFRAME. GUI thread only.
namespace Clientsales {

class TInvoiceModeSelectionFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TInvoiceModeSelectionFrame(QWidget* parent = nullptr);

    void SetSelectable(bool selectable);
    bool Selectable() const { return FSelectable; }
    // 1 net, 2 gross, 3 mixed by the first checked radio button; 0 when none is.
    std::uint32_t GetSelectedMode() const;
    void UpdateVisibility();
    void HighlightImage(QLabel& image);
    void UnhighlightImage(QLabel& image);
    bool IsHighlighted(const QLabel& image) const;
    void ApplyTexts();

    std::function<void(const char* captionKey, const char* resourceName)> OnChartClick;

    QLabel* NetImage;
    QLabel* GrossImage;
    QLabel* MixedImage;
    QRadioButton* RBNetInvoice;
    QRadioButton* RBGrossInvoice;
    QRadioButton* RBMixedInvoice;
    QLabel* LNetInvoice;
    QLabel* LGrossInvoice;
    QLabel* LMixedInvoice;
    QLabel* LNetInvoiceHint;
    QLabel* LGrossInvoiceHint;
    QLabel* LMixedInvoiceHint;
    QLabel* LLegal;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawFrame(QLabel& image, bool highlighted);

    bool FSelectable = true;
};

} // namespace Clientsales
