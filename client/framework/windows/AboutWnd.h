#pragma once

#include "client/framework/forms/BaseForm.h"

class QLabel;
class QPushButton;

// "Informacje": program name, version, copyright, the publisher's web address (opened in the
// browser), help and licence buttons. Section [ABOUTWND]. GUI thread only.
namespace Velmocommons {

class TLicenceWnd;

class TAboutWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TAboutWnd(QWidget* parent = nullptr);

    // A title shown instead of the product name; empty for the product name.
    void SetCustomTitle(const QString& title) { FCustomTitle = title; }

    void OnShellLoaded() override;

    QLabel* Image1;
    QLabel* LTitle;
    QLabel* LVersion;
    QLabel* LAuthor;
    QLabel* LInfo;
    QLabel* LWWW;
    QWidget* Panel1;
    QPushButton* BHelp;
    QPushButton* BLicence;
    QPushButton* BClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ComposeTexts();
    void OnWWWClick(const QString& link);
    void OnHelpClick();
    void OnLicenceClick();

    QString FCustomTitle;
    TLicenceWnd* FLicenceWnd = nullptr;
};

} // namespace Velmocommons
