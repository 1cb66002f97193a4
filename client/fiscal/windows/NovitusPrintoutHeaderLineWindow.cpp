#include "client/fiscal/windows/NovitusPrintoutHeaderLineWindow.h"

#include "client/fiscal/windows/NovitusPrintoutHeaderFieldFrame.h"
#include "client/framework/forms/WindowTexts.h"
#include "ui_NovitusPrintoutHeaderLineWindow.h" // made by uic from NovitusPrintoutHeaderLineWindow.ui

namespace Clientfiscal {

TNovitusPrintoutHeaderLineWindow::TNovitusPrintoutHeaderLineWindow(QWidget* parent)
    : TBaseForm("NovitusPrintoutHeaderLineWnd", parent),
      FUi(std::make_unique<Ui::TNovitusPrintoutHeaderLineWindow>())
{
    FUi->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    FAttributeBoxes = {FUi->CBWideFont, FUi->CBBoldFont, FUi->CB2XHeight, FUi->CB2XWidth,
                       FUi->CBInverse,  FUi->CB4XHeight, FUi->CB4XWidth};
    QWidget* previous = FUi->CBTextAlignment;
    for (std::size_t i = 0; i < FFieldFrames.size(); ++i) {
        auto* frame = new TNovitusPrintoutHeaderFieldFrame(FUi->TSFields);
        frame->setObjectName(QStringLiteral("FieldFrame%1").arg(i + 1));
        FUi->FieldsLayout->addWidget(frame);
        setTabOrder(previous, frame->FirstControl());
        previous = frame->LastControl();
        FFieldFrames[i] = frame;
    }
    setTabOrder(previous, FUi->BOK);
    setTabOrder(FUi->BOK, FUi->BCancel);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TNovitusPrintoutHeaderLineWindow::~TNovitusPrintoutHeaderLineWindow() = default;

bool TNovitusPrintoutHeaderLineWindow::Execute(TPrintoutHeaderLine& line)
{
    Load(line);
    FUi->PageControl->setCurrentWidget(FUi->TSAttributes);
    adjustSize();
    CenterOnDesktop();
    if (exec() != Accepted)
        return false;
    SavePrintoutHeaderLine(line, Values());
    return true;
}

void TNovitusPrintoutHeaderLineWindow::Load(const TPrintoutHeaderLine& line)
{
    const TPrintoutHeaderLineValues values = LoadPrintoutHeaderLine(line);
    for (std::size_t bit = 0; bit < FAttributeBoxes.size(); ++bit)
        FAttributeBoxes[bit]->setChecked((values.FontAttributes & (1u << bit)) != 0);
    FUi->CBTextAlignment->setCurrentIndex(values.Alignment);
    for (std::size_t i = 0; i < FFieldFrames.size(); ++i)
        FFieldFrames[i]->Load(values.Rows[i]);
}

TPrintoutHeaderLineValues TNovitusPrintoutHeaderLineWindow::Values() const
{
    TPrintoutHeaderLineValues values;
    for (std::size_t bit = 0; bit < FAttributeBoxes.size(); ++bit)
        values.FontAttributes |= FAttributeBoxes[bit]->isChecked() ? 1u << bit : 0u;
    values.Alignment = FUi->CBTextAlignment->currentIndex();
    for (std::size_t i = 0; i < FFieldFrames.size(); ++i)
        values.Rows[i] = FFieldFrames[i]->Row();
    return values;
}

} // namespace Clientfiscal
