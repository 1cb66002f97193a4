#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TCopyHeadersFrame;
}

// How a printed invoice is multiplied and labelled (CopyHeadersFrame.ui): the copy headers mode 0-6 (section
// COPYHEADERSFRAME, key CBCopies) and the copy count 1-100, which only mode 0 takes (the count
// controls are disabled otherwise but keep their value). The owner may hide the count. Disabling
// the frame disables all of it. Tests find the widgets by name (CBCopies, ECopyCount). GUI thread
// only.
namespace Clientsales {

class TCopyHeadersFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCopyHeadersFrame(QWidget* parent = nullptr);
    ~TCopyHeadersFrame() override;

    // The chosen mode 1-6, else 0 (also with no choice).
    int GetCopyHeaders() const;
    // Modes outside 0-6 keep the choice.
    void SetCopyHeaders(int mode);
    int GetCopyCount() const;
    // Kept within 1-100.
    void SetCopyCount(int count);
    void SetShowCopyCount(bool show);
    bool GetShowCopyCount() const { return FShowCopyCount; }
    void UpdateControls();
    void ApplyTexts();
    // The copy count, the frame's last tab stop, where the owner's tab order goes on.
    QWidget& LastField() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TCopyHeadersFrame> FUi;
    bool FShowCopyCount = true;
};

} // namespace Clientsales
