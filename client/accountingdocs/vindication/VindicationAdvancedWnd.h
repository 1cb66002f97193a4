#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>

namespace Ui {
class TVindicationAdvancedWnd;
} // namespace Ui

namespace Clientdictionaries {
class TCurrencyFrame;
class TCurrencySelectWnd;
} // namespace Clientdictionaries

namespace Gxdataspace {
class TVindicationDocument;
} // namespace Gxdataspace

// The advanced options of a reminder, demand or interest note: its currency (fixed once a record
// names its invoice), how interest is charged (one rate typed as a percentage, a rate per record,
// or the statutory rates) and, for reminders and demands, printing without the number. A typed rate
// is read whichever separator is typed, its sign dropped. OK and Cancel close it; the caller loads
// it from the document before and saves it into the document after OK. Laid out by
// VindicationAdvancedWnd.ui; section VINDICATIONADVANCEDWND. Made once and kept; GUI thread only.
namespace Clientaccountingdocs {

class TVindicationAdvancedWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // currencies: the caller's, kept for the window's life.
    explicit TVindicationAdvancedWnd(Clientdictionaries::TCurrencySelectWnd& currencies, QWidget* parent = nullptr);
    ~TVindicationAdvancedWnd() override;

    void LoadFromDocument(const Gxdataspace::TVindicationDocument& document);
    void SaveToDocument(Gxdataspace::TVindicationDocument& document) const;

private:
    void UpdateEnabling();

    std::unique_ptr<Ui::TVindicationAdvancedWnd> FUi;
    Clientdictionaries::TCurrencyFrame* FCurrencyFrame = nullptr;
    bool FLinked = false;
    std::uint32_t FKind = 0;
};

} // namespace Clientaccountingdocs
