#pragma once

#include "client/fiscal/rules/PrintoutHeaderEditing.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TNovitusPrintoutHeaderFieldFrame;
}

// One field row of the header line window (NovitusPrintoutHeaderFieldFrame.ui): whether the row
// holds a field, its text and its kind; text and kind are enabled only while the row is used, and
// ticking it moves the focus to the text. Its texts come with the line window's section, which
// includes [NOVITUSPRINTOUTHEADERLINEFIELDFRAME]. GUI thread only.
namespace Clientfiscal {

class TNovitusPrintoutHeaderFieldFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TNovitusPrintoutHeaderFieldFrame(QWidget* parent = nullptr);
    ~TNovitusPrintoutHeaderFieldFrame() override;

    // An unused row shows an empty text and the first kind.
    void Load(const TPrintoutHeaderFieldRow& row);
    TPrintoutHeaderFieldRow Row() const;
    // The row's controls in tab order.
    QWidget* FirstControl() const;
    QWidget* LastControl() const;

private:
    void UpdateInterface();
    void UseClicked();

    std::unique_ptr<Ui::TNovitusPrintoutHeaderFieldFrame> FUi;
    // While Load fills the controls, their signals are not the user's.
    bool FClearing = false;
};

} // namespace Clientfiscal
