#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QSpinBox;

// How a printed invoice is multiplied and labelled: the copy headers mode 0-6 (section
// COPYHEADERSFRAME, key CBCopies) and the copy count 1-100, which only mode 0 takes (the count
// controls are disabled otherwise but keep their value). The owner may hide the count. Disabling
// the frame disables all of it. GUI thread only.
namespace Clientsales {

class TCopyHeadersFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCopyHeadersFrame(QWidget* parent = nullptr);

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

    QLabel* LPrint;
    QComboBox* CBCopies;
    QLabel* LCopyCount;
    QSpinBox* ECopyCount;

protected:
    void changeEvent(QEvent* event) override;

private:
    bool FShowCopyCount = true;
};

} // namespace Clientsales
