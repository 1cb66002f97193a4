#pragma once

#include "client/framework/forms/BaseForm.h"

class QLabel;
class QPushButton;
class QTextBrowser;

// Terms the user accepts or not: a notice above, the terms as HTML in the middle (set straight into
// the browser, no file), Accept and Cancel below; the result is Accepted only by Accept. Links go to
// the desktop under the scheme rule (web and e-mail only). Section [AGREEMENTWND]. GUI thread only.
namespace Velmocommons {

class TAgreementWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TAgreementWnd(QWidget* parent = nullptr);

    // A blank notice hides the notice row.
    void SetNotice(const QString& text);
    QString GetNotice() const;
    void SetAcceptCaption(const QString& text);
    QString GetAcceptCaption() const;
    void LoadContent(const QString& html);

    QWidget* NoticePanel;
    QLabel* Image1;
    QLabel* LNotice;
    QTextBrowser* Browser;
    QWidget* BottomPanel;
    QPushButton* BAccept;
    QPushButton* BCancel;
};

} // namespace Velmocommons
