#pragma once

#include <QWidget>

#include <functional>

class QComboBox;

// The numbering mode's drop-down (0 none, 1 show the last number, 2 automatic). Its items are named
// by the shell section of the page that holds it (key CBSeqNoMode). OnChange runs after the user
// picks an item. GUI thread only.
namespace Clientnumbering {

class TSeqNoModeFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TSeqNoModeFrame(QWidget* parent = nullptr);

    // 1 or 2 for those items, else 0.
    int GetSeqNoMode() const;
    // Selects the mode's item; other values change nothing.
    void SetSeqNoMode(int mode);

    std::function<void(TSeqNoModeFrame& sender)> OnChange;
    QComboBox* CBSeqNoMode;
};

} // namespace Clientnumbering
