#pragma once

#include "client/framework/forms/BaseForm.h"

#include <functional>
#include <memory>
#include <string>

class QUrl;

namespace Ui {
class TPreviewEmailWnd;
}

// The preview of a message's HTML (PreviewEmailWnd.ui), shown in place without a temporary file.
// Nothing is fetched: the document's pictures and style sheets are not loaded from anywhere, and a
// clicked link opens outside the program only for http, https and mailto addresses (the preview
// stays on the message). The notice above can be closed for the rest of the program's run. GUI
// thread only.
namespace Velmocommons {

class TPreviewEmailWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TPreviewEmailWnd(QWidget* parent = nullptr);
    ~TPreviewEmailWnd() override;

    void Show(QWidget* parent, const std::string& html);
    // Opens a link outside the program; QDesktopServices unless a test sets another.
    std::function<void(const QUrl&)> OpenLink;

private:
    void LinkClicked(const QUrl& url);
    std::unique_ptr<Ui::TPreviewEmailWnd> FUi;
};

} // namespace Velmocommons
