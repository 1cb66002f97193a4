#pragma once

#include "client/framework/forms/BaseForm.h"

#include <vector>

class QPushButton;
class QTabWidget;

// "Tłumaczenia dokumentów": one tab per document language, each a TDocTranslFrm. Closing asks, tab
// by tab, whether to keep the unsaved changes of a language (Yes saves, No drops, Cancel keeps the
// window open). Created once and shown again; each showing gives the frames their languages anew.
// GUI thread only.
namespace Velmocommons {

class TDocTranslFrm;

class TTranslatorWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TTranslatorWnd(QWidget* parent = nullptr);

    const std::vector<TDocTranslFrm*>& Frames() const { return FFrames; }

    void OnShellLoaded() override;
    void reject() override;

    QPushButton* BOK;
    QWidget* PGCPanel;
    QTabWidget* PGC;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateFrames();
    // Asks about each changed language; false when the user cancelled.
    bool CloseQuery();

    std::vector<TDocTranslFrm*> FFrames;
    bool FFirstShow = true;
};

} // namespace Velmocommons
