#pragma once

#include "client/framework/forms/BaseForm.h"

#include <QString>

#include <string>

class QLineEdit;
class QPushButton;

// The one-line prompt: a caller sets the value (and, when it wants, the caption, whether an empty
// value is allowed and a password character), shows the dialog modally and reads GetValue after
// OK. OK is enabled only for an acceptable value, and Enter confirms only then. The value typed
// last stays between uses. Section [VALUEWND]. GUI thread only.
namespace Velmocommons {

class TValueWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TValueWnd(QWidget* parent = nullptr);

    QLineEdit* EValue = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;
    // True at creation.
    bool AllowEmpty = true;

    // The value without the blanks around it.
    virtual QString GetValue() const;
    // Shown unchanged, blanks included.
    virtual void SetValue(const QString& value);
    virtual void ValidateValue();
    virtual void SetAllowEmpty(bool allow);
    // 0 when the value shows as typed.
    virtual char GetPasswordChar() const { return FPasswordChar; }
    // Any character but 0 hides the typed ones.
    virtual void SetPasswordChar(char passwordChar);

protected:
    // A prompt of its own section, which includes [VALUEWND]; its name is its caption's key.
    TValueWnd(std::string section, QWidget* parent);

    void showEvent(QShowEvent* event) override;

private:
    char FPasswordChar = 0;
};

} // namespace Velmocommons
