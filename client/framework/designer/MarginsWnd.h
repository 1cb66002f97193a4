#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>

namespace Ui {
class TMarginsWnd;
}

namespace Docoutput {
class TDocumentSpacing;
}

// A layout's margins (mm), interline and spacing between blocks (percent of the line height)
// (MarginsWnd.ui). The percents are the nearest whole ones, so a stored 29 % stays 29 %. OK closes
// with OK, any other way with Cancel. GUI thread only.
namespace Velmocommons {

class TMarginsWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TMarginsWnd(QWidget* parent = nullptr);
    ~TMarginsWnd() override;

    void LoadData(const Docoutput::TDocumentSpacing& spacing);
    void SaveData(Docoutput::TDocumentSpacing& spacing) const;

private:
    std::unique_ptr<Ui::TMarginsWnd> FUi;
};

} // namespace Velmocommons
