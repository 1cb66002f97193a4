#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QLineEdit;
class QToolButton;

// One currency of a document shown by its ISO code, changed through the currency pick dialog.
// OnChange fires only after a change made with the button. An id that is not one of the cached
// currencies leaves the frame empty (id 0). Disabling the frame disables both controls. GUI thread
// only.
namespace Clientdictionaries {

class TCurrencySelectWnd;

class TCurrencyFrame : public QWidget
{
    Q_OBJECT

public:
    // selectWnd: the pick dialog, kept by the caller for the program's run.
    explicit TCurrencyFrame(TCurrencySelectWnd& selectWnd, QWidget* parent = nullptr);

    QLineEdit* EISO = nullptr;
    QToolButton* SBChange = nullptr;
    std::function<void(TCurrencyFrame& sender)> OnChange;

    std::uint32_t CurrencyId() const { return FCurrencyId; }
    void SetCurrencyId(std::uint32_t id);

private:
    void ChangeClicked();

    TCurrencySelectWnd& FSelectWnd;
    std::uint32_t FCurrencyId = 0;
};

} // namespace Clientdictionaries
