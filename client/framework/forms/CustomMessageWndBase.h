#pragma once

#include "client/framework/forms/BaseForm.h"

class QHBoxLayout;
class QLabel;

// The base of message dialogs of their own design: an icon, a word-wrapped message beside it and a
// panel at the bottom where each derived dialog places its buttons. The layout sizes the dialog to
// the text. GUI thread only.
namespace Velmocommons {

class TCustomMessageWndBase : public TBaseForm
{
    Q_OBJECT

public:
    // The system icons a dialog may show.
    enum TIconId : unsigned short {
        IconError = 32513,
        IconQuestion = 32514,
        IconWarning = 32515,
        IconInformation = 32516,
    };

    // section: the derived dialog's key in the language shells.
    explicit TCustomMessageWndBase(std::string section, QWidget* parent = nullptr);

    virtual void SetMessage(const QString& text);
    // 0 shows no icon.
    virtual void SetIconResID(unsigned short id);
    const QString& Message() const { return FMessage; }
    unsigned short IconResID() const { return FIconResID; }

    // Shows the dialog modally over parent; the dialog's result.
    int Display(QWidget* parent);

    QLabel* IconImage;
    QWidget* MessagePanel;
    QLabel* MessageLabel;
    QWidget* ButtonsPanel;

protected:
    // Where derived dialogs add their buttons.
    QHBoxLayout* ButtonsLayout() const { return FButtonsLayout; }

private:
    QString FMessage;
    unsigned short FIconResID = 0;
    QHBoxLayout* FButtonsLayout;
};

} // namespace Velmocommons
