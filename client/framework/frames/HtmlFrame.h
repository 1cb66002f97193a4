#pragma once

#include "client/framework/frames/HtmlZoom.h"

#include <QFont>
#include <QString>
#include <QWidget>

class QTextBrowser;

// An HTML file shown in a text browser, with zoom steps: the invoice visualizer and the VAT register
// reports carry it. The zoom scales the fonts from the browser's own font size (100 %). Owners set
// FileName, call LoadFile and show Zoom() in a box of their own. A clicked link opens outside the
// program when it is a web or e-mail address, never in the browser. GUI thread only.
namespace Velmocommons {

class THtmlFrame : public QWidget
{
    Q_OBJECT

public:
    explicit THtmlFrame(QWidget* parent = nullptr);

    // False, nothing changed, when the file does not exist.
    virtual bool LoadFile();
    virtual void Stop();
    // The zoom the browser shows.
    virtual int GetBrowserZoom() const { return FApplied; }
    virtual void SetZoomStep(int step) { FZoom.SetStep(step); }
    virtual void SetMinZoom(int zoom) { FZoom.SetMinZoom(zoom); }
    virtual void SetMaxZoom(int zoom) { FZoom.SetMaxZoom(zoom); }
    // Clamped to the bounds; true once applied.
    virtual bool SetZoom(int percent);
    virtual bool ZoomIn() { return SetZoom(FZoom.Zoom() + FZoom.Step()); }
    virtual bool ZoomOut() { return SetZoom(FZoom.Zoom() - FZoom.Step()); }
    virtual bool ResetZoom() { return SetZoom(FZoom.ResetValue()); }
    int Zoom() const { return FZoom.Zoom(); }
    int ZoomStep() const { return FZoom.Step(); }

    QString FileName;
    QTextBrowser& WebBrowser() const { return *FBrowser; }

private:
    THtmlZoom FZoom;
    // The zoom the browser's fonts are scaled to from FBaseFont.
    int FApplied = 100;
    QFont FBaseFont;
    QTextBrowser* FBrowser;
};

} // namespace Velmocommons
