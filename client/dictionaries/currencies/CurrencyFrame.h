#pragma once

#include <QWidget>

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace Ui {
class TCurrencyFrame;
} // namespace Ui

// One currency of a document shown by its ISO code, changed through the currency pick dialog.
// OnChange fires only after a change made with the button. An id that is not one of the cached
// currencies leaves the frame empty (id 0). Disabling the frame disables both controls. Its code
// field and button (CurrencyFrame.ui) are its own; tests find them by name (EISO, SBChange). GUI
// thread only.
namespace Clientdictionaries {

class TCurrencySelectWnd;

class TCurrencyFrame : public QWidget
{
    Q_OBJECT

public:
    // selectWnd: the pick dialog, kept by the caller for the program's run.
    explicit TCurrencyFrame(TCurrencySelectWnd& selectWnd, QWidget* parent = nullptr);
    ~TCurrencyFrame() override;

    std::function<void(TCurrencyFrame& sender)> OnChange;

    std::uint32_t CurrencyId() const { return FCurrencyId; }
    void SetCurrencyId(std::uint32_t id);
    // The ISO code shown, empty when none.
    QString IsoCode() const;
    // The code field (the focus only by a click), for an owner that orders its tab stops around it.
    QWidget& Field() const;

private:
    void ChangeClicked();

    std::unique_ptr<Ui::TCurrencyFrame> FUi;
    TCurrencySelectWnd& FSelectWnd;
    std::uint32_t FCurrencyId = 0;
};

} // namespace Clientdictionaries
