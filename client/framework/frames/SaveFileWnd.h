#pragma once

#include "client/framework/forms/BaseForm.h"

#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// Asks for a file to save and whether to open it afterwards: a path typed or chosen in the file
// dialog (DefaultExt and Filter, "text|patterns|..."; no overwrite question). Save is enabled only
// for a path that is not blank; any way of closing but Save gives Cancel. Its texts are the same
// in every language. GUI thread only.
namespace Velmocommons {

class TSaveFileWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TSaveFileWnd(QWidget* parent = nullptr);

    QLineEdit* EPath = nullptr;
    QToolButton* SBPath = nullptr;
    QCheckBox* CBOpen = nullptr;
    QPushButton* BSave = nullptr;
    QPushButton* BCancel = nullptr;
    std::string DefaultExt;
    std::string Filter;

    // Without the blanks around it.
    virtual QString GetPath() const;
    virtual void SetPath(const QString& path);
    virtual bool GetOpenAfterSave() const;
    virtual void UpdateButtons();
    void SBPathClick();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Velmocommons
