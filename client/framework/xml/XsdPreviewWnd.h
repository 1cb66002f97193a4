#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>

namespace Ui {
class TXsdPreviewWnd;
}

namespace Xsd {
class TXsdStructure;
}

// A schema-bound XML document as its tree (XsdPreviewWnd.ui). The caller sets FStructure to a
// filled structure, calls ShowDocument and ShowModal. Made once and kept. GUI thread only.
namespace Velmocommons {

class TXsdFrame;

class TXsdPreviewWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TXsdPreviewWnd(QWidget* parent = nullptr);
    ~TXsdPreviewWnd() override;

    virtual void ShowDocument();
    void ShowModal(QWidget* parent);
    TXsdFrame& XsdFrame() const;

    Xsd::TXsdStructure* FStructure = nullptr;

protected:
    // After the tree is built: the windows that derive from this one add to it.
    virtual void DocumentShown() {}

private:
    std::unique_ptr<Ui::TXsdPreviewWnd> FUi;
};

} // namespace Velmocommons
