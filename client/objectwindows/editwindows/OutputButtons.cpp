/*
 * Creates the output buttons on the panel, puts them in the row and connects them to the window,
 * with the print, preview and printer calls wrapped in RunGuarded. The caller gets back the button
 * pointers and owns the menu entries object. Texts come from ShowTexts, which looks them up by the
 * object names given here, so those names must match the keys the lookup knows.
 */
#include "client/objectwindows/editwindows/OutputButtons.h"

#include "client/objectwindows/editwindows/ObjectBaseWnd.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace Velmocommons {

TOutputButtons AddOutputButtons(QWidget& panel, QHBoxLayout& row, TObjectBaseWnd& window,
                                TPdfMenuEntries::TEmail email)
{
    QPushButton* print = PushButton(&panel, "BPrint");
    QPushButton* preview = PushButton(&panel, "BPreview");
    QPushButton* printer = PushButton(&panel, "BPrinter");
    auto* pdf = new QToolButton(&panel);
    pdf->setObjectName(QStringLiteral("BPDF"));
    // In this mode only the arrow opens the menu by itself; the main part just emits clicked,
    // which is connected separately below.
    pdf->setPopupMode(QToolButton::MenuButtonPopup);
    // The menu is the button's child and is deleted with it, so the entries kept in PdfEntries are
    // valid no longer than the button.
    pdf->setMenu(new QMenu(pdf));
    pdf->menu()->setObjectName(QStringLiteral("PdfMenu"));
    // The tool button stands as tall as the push buttons beside it.
    pdf->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    TOutputButtons made;
    made.PdfEntries = std::make_unique<TPdfMenuEntries>(*pdf->menu(), window, email);
    made.Buttons = {print, preview, printer, pdf};
    for (QAbstractButton* button : made.Buttons)
        row.addWidget(button);
    // With the window as the context object, Qt drops the connection when the window is destroyed,
    // so the captured reference is not used after that.
    QObject::connect(print, &QPushButton::clicked, &window,
                     [&window] { RunGuarded([&window] { window.PrintDocument(true, false); }); });
    QObject::connect(preview, &QPushButton::clicked, &window,
                     [&window] { RunGuarded([&window] { window.PreviewDocument(true, false); }); });
    QObject::connect(printer, &QPushButton::clicked, &window,
                     [&window] { RunGuarded([&window] { window.PrinterSetup(); }); });
    // A click opens the menu at the button's corner too, not only its arrow.
    QObject::connect(pdf, &QToolButton::clicked, &window, [pdf] { TObjectBaseWnd::ShowButtonMenu(pdf, pdf->menu()); });
    return made;
}

void TOutputButtons::ShowTexts(const std::function<std::string(const char*)>& text) const
{
    // The Latin-1 bytes live only until the statement ends, so the lookup must not keep the
    // pointer it is given.
    for (QAbstractButton* button : Buttons)
        button->setText(ToQString(text(button->objectName().toLatin1().constData())));
    if (PdfEntries)
        PdfEntries->ShowTexts(text);
}

} // namespace Velmocommons
