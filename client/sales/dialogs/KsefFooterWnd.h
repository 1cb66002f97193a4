#pragma once

#include "client/framework/forms/BaseForm.h"

#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The free text of a KSeF invoice's footer, at most 3500 characters: typing past the limit or
// pasting a longer text keeps the first 3500 (tabs are typed into the text). Opened for one
// document, with a button that restores the company's default footer, or for that default itself
// in the settings, without it. The caller trims what it takes on OK. Made once and kept. Section
// [KSEFFOOTERWND]. GUI thread only.
namespace Clientsales {

class TKsefFooterWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TKsefFooterWnd(QWidget* parent = nullptr);

    void SetFooterText(const std::string& text);
    std::string GetFooterText() const;
    void SetShowDefault(bool show) { FShowDefault = show; }

    QLabel* LNotice;
    QPlainTextEdit* Memo;
    QPushButton* BDefault;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void KeepWithinLimit();

    bool FShowDefault = false;
    bool FCutting = false;
};

} // namespace Clientsales
