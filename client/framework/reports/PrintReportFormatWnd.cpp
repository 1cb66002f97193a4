#include "client/framework/reports/PrintReportFormatWnd.h"

#include "client/commons/reports/ReportFormats.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "ui_PrintReportFormatWnd.h" // made by uic from PrintReportFormatWnd.ui

#include <QFont>
#include <QFontInfo>

namespace Velmocommons {

TPrintReportFormatWnd::TPrintReportFormatWnd(QWidget* parent) : TPrintReportFormatWnd("PrintReportFormatWnd", parent) {}

TPrintReportFormatWnd::TPrintReportFormatWnd(const char* name, QWidget* parent)
    : TBaseForm(name, parent), FUi(std::make_unique<Ui::TPrintReportFormatWnd>())
{
    FUi->setupUi(this);
    setObjectName(QString::fromLatin1(name));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FUi->BDefault, &QPushButton::clicked, this, [this] {
        if (FDefaults != nullptr) {
            SetFormat(*FDefaults);
        }
    });
    GTL_UpdateMe(*this);
}

TPrintReportFormatWnd::~TPrintReportFormatWnd() = default;

void TPrintReportFormatWnd::SetFormat(const Clientcommons::TReportFormat& format)
{
    FUi->UDFontSize->setValue(format.FontSize);
    // A font this machine lacks shows as the installed family that prints in its place.
    const QString name = ToQString(format.FontName);
    int font = FUi->CBFonts->findText(name, Qt::MatchFixedString);
    if (font < 0) {
        font = FUi->CBFonts->findText(QFontInfo(QFont(name)).family(), Qt::MatchFixedString);
    }
    if (font < 0 && FUi->CBFonts->count() > 0) {
        font = 0;
    }
    FUi->CBFonts->setCurrentIndex(font);
    FUi->UDMarginLeft->setValue(format.MarginLeft);
    FUi->UDMarginTop->setValue(format.MarginTop);
    FUi->UDMarginRight->setValue(format.MarginRight);
    FUi->UDMarginBottom->setValue(format.MarginBottom);
}

Clientcommons::TReportFormat TPrintReportFormatWnd::GetFormat() const
{
    return {FUi->CBFonts->currentIndex() < 0 ? std::string() : ToStdString(FUi->CBFonts->currentText()),
            FUi->UDFontSize->value(),
            FUi->UDMarginLeft->value(),
            FUi->UDMarginTop->value(),
            FUi->UDMarginRight->value(),
            FUi->UDMarginBottom->value()};
}

bool TPrintReportFormatWnd::Edit(Clientcommons::TReportFormat& format,
                                 const Clientcommons::TReportFormat& defaults)
{
    FDefaults = &defaults;
    SetFormat(format);
    if (exec() != QDialog::Accepted) {
        return false;
    }
    format = Clientcommons::ConfirmedFormat(format, GetFormat());
    Clientcommons::ReportFormatChanged();
    return true;
}

TPrintSalesReportFormatWnd::TPrintSalesReportFormatWnd(QWidget* parent)
    : TPrintReportFormatWnd("PrintSalesReportFormatWnd", parent)
{
}

} // namespace Velmocommons
