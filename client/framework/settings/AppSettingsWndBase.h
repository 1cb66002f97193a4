#pragma once

#include "client/framework/forms/BaseForm.h"

#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace Velmocommons {

class TAppSettingsBase;
class TAppSettingsFrame;

// The frame of a settings window: the list of pages on the left, the selected page under its title
// on the right, OK and Cancel below. A derived window makes its pages in CreatePages (AddPage); each
// showing loads every page from the settings object, and only OK saves them, after every page
// accepted its values: the first page that refuses is brought to the front and nothing is saved.
// The pages belong to the window's page area. Exceptions from loading or saving reach the caller of
// exec. GUI thread only.
class TAppSettingsWndBase : public TBaseForm
{
    Q_OBJECT

public:
    explicit TAppSettingsWndBase(std::string section, QWidget* parent = nullptr);

    // Not owned; set before showing.
    TAppSettingsBase* Settings = nullptr;

    TAppSettingsFrame* GetSelectedPage() const;
    // A page that is not the window's changes nothing.
    void SelectPage(TAppSettingsFrame* page);
    // Null for an index outside the pages.
    TAppSettingsFrame* GetPage(int index) const;
    int GetPageCount() const { return static_cast<int>(FPages.size()); }

    // The pages' translated captions into the list.
    void OnShellLoaded() override;
    // One sentence over the pages that says why they opened (a lead-through); empty hides it.
    void SetLead(const QString& text);

    QListWidget* PagesList;
    QStackedWidget* ContentPanel;
    QLabel* TitlePanel;
    QLabel* LeadPanel;
    QFrame* Panel1;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    // The window takes the page into its page area; selected: its entry is selected.
    void AddPage(TAppSettingsFrame* page, bool selected);
    virtual void CreatePages() = 0;
    // Destroys every page and empties the list.
    void DestroyPages();
    // Every page's check in order; false, with the failing page selected, at the first refusal.
    bool ValidatePages();
    // OK: with every page accepted, each page saves and the window closes with OK; otherwise it
    // stays open on the failing page.
    virtual void ApplyPages();
    // The base's showing: every page loaded, the selection kept or the first page selected.
    void LoadPages();

    void showEvent(QShowEvent* event) override;

private:
    void ShowSelected();

    std::vector<TAppSettingsFrame*> FPages;
    bool FUpdating = false;
};

} // namespace Velmocommons
