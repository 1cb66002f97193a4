#pragma once

#include "client/framework/forms/BaseForm.h"
#include "shared/printouts/templates/DocumentColors.h"
#include "shared/printouts/templates/DocumentFont.h"

#include <QColor>

#include <memory>

class QLabel;

namespace Ui {
class TColorsWnd;
}

// A layout's text and line colours, table backgrounds and font (ColorsWnd.ui), shown on samples.
// A font that is not installed keeps its name when nothing else is chosen, so the layout never
// loses its font. Closed without OK, the controls go back to what they showed. GUI thread only.
namespace Velmocommons {

class TColorsWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TColorsWnd(QWidget* parent = nullptr);
    ~TColorsWnd() override;

    void LoadColors(const Docoutput::TDocumentColors& colors);
    void SaveColors(Docoutput::TDocumentColors& colors) const;
    void LoadFont(const Docoutput::TDocumentFont& fontData);
    void SaveFont(Docoutput::TDocumentFont& fontData);

    // Asks for a colour preset with the current one; the test's seam around the system dialog.
    std::function<std::optional<QColor>(QWidget& parent, const QColor& current)> ChooseColor;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void OnShellLoaded() override;

private:
    void UpdateSamples();
    void PickTextColor(QLabel& sample);
    void PickBackground(QLabel& sample);
    void LoadDefaults();

    std::unique_ptr<Ui::TColorsWnd> FUi;
    Docoutput::TDocumentColors FColors;
    Docoutput::TDocumentFont FFont;
    // A font the layout names that is not installed: kept unless another is chosen.
    QString FMissingFont;
};

} // namespace Velmocommons
