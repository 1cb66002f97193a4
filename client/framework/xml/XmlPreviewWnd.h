#pragma once

#include "client/framework/forms/BaseForm.h"

#include <QString>

#include <memory>

namespace Ui {
class TXmlPreviewWnd;
}

// An XML file shown through the XML frame with its size (XmlPreviewWnd.ui). The caller writes the
// file, sets FFileName, calls ShowFile and ShowModal, and removes a temporary file afterwards.
// Made once and kept. GUI thread only.
namespace Velmocommons {

class TXmlFrame;

class TXmlPreviewWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TXmlPreviewWnd(QWidget* parent = nullptr);
    ~TXmlPreviewWnd() override;

    // False, with no message, when the file does not exist.
    virtual bool ShowFile();
    void ShowModal(QWidget* parent);
    TXmlFrame& XmlFrame() const;

    QString FFileName;

private:
    std::unique_ptr<Ui::TXmlPreviewWnd> FUi;
};

} // namespace Velmocommons
