#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QPushButton;

namespace Ui {
class TComposeEmailPickerWnd;
}

// The compose frame's two pickers (ComposeEmailPickerWnd.ui): a list of values with OK and Cancel,
// shown modally over the frame's window, offering the value the frame uses now. Made once by the
// frame and kept. GUI thread only.
namespace Velmocommons {

class TComposeEmailPickerWnd : public TBaseForm
{
    Q_OBJECT

public:
    ~TComposeEmailPickerWnd() override;

protected:
    TComposeEmailPickerWnd(std::string section, const char* listName, bool editable, QWidget* parent);

    QComboBox& List() const;
    QPushButton& OkButton() const;
    bool Execute(QWidget* parent);

private:
    std::unique_ptr<Ui::TComposeEmailPickerWnd> FUi;
};

// One of the five faces the markup offers; the given face is selected when it is one of them.
class TComposeEmailFontFaceWnd : public TComposeEmailPickerWnd
{
    Q_OBJECT

public:
    explicit TComposeEmailFontFaceWnd(QWidget* parent = nullptr);

    // None after Cancel.
    std::optional<std::string> Ask(QWidget* parent, const std::string& face);
};

// A size from the list or typed; OK only for a whole number above 0.
class TComposeEmailFontSizeWnd : public TComposeEmailPickerWnd
{
    Q_OBJECT

public:
    explicit TComposeEmailFontSizeWnd(QWidget* parent = nullptr);

    // None after Cancel.
    std::optional<int> Ask(QWidget* parent, int size);

private:
    void UpdateButtons();
};

} // namespace Velmocommons
