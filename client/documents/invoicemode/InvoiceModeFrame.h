#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QDialog;

namespace Ui {
class TInvoiceModeFrame;
}

// The calculation method of a document or of the settings' default (InvoiceModeFrame.ui): 1 net, 2 gross, 3
// mixed (section INVOICEMODEFRAME). A method outside 1-3 keeps the choice, so reading then gives the method
// chosen before (net when never set). The hint button shows the owner's information window modally. OnChange
// fires when the user picks a method. Tests find the widgets by name (CBInvoiceMode, SBHint). GUI thread
// only.
namespace Clientdocuments {

class TInvoiceModeFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TInvoiceModeFrame(QWidget* parent = nullptr);
    ~TInvoiceModeFrame() override;

    // 0 with no choice.
    std::uint32_t GetInvoiceMode() const;
    void SetInvoiceMode(std::uint32_t mode);
    void ApplyTexts();
    // Not owned; every owner gives one, so that the hint button explains the methods.
    void SetInfoWindow(QDialog* window) { FInfoWindow = window; }

    std::function<void(TInvoiceModeFrame& sender)> OnChange;

private:
    std::unique_ptr<Ui::TInvoiceModeFrame> FUi;
    QDialog* FInfoWindow = nullptr;
};

} // namespace Clientdocuments
