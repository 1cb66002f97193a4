#pragma once

#include "shared/printouts/templates/DocumentTemplate.h"
#include "shared/companysettings/layouts/LayoutKindRules.h"

#include <memory>
#include <string>

namespace Companysettings {

// A document layout template of the company settings: a grid of 2 columns by 10 rows whose default
// blocks and verification rules come from its kind (TLayoutKindRules). The default footer text is
// the settings' one. One thread at a time.
class TLayoutTemplate : public Docoutput::TDocumentTemplate
{
public:
    explicit TLayoutTemplate(const TLayoutKindRules& rules);

    // Passes when every required block is there, no other block is, the table and the page footer
    // span both columns, the blocks stand above or below the table as the kind says (and, for
    // reminders and interest notes, the texts directly around it). When it fails, the default
    // blocks and grid come back (texts, switches and images of the blocks are gone; font, colours,
    // spacing and background stay) and the result is false.
    bool Verify() override;

    const TLayoutKindRules& Rules() const { return FRules; }

protected:
    void InitializeDefaultMatrix() override;
    std::string DefaultFooterText() const override;

private:
    bool FollowsRules() const;

    const TLayoutKindRules& FRules;
};

// One layout template kind; a new template has the kind's default layout.
template <const TLayoutKindRules& KindRules> class TLayoutKind final : public TLayoutTemplate
{
public:
    TLayoutKind() : TLayoutTemplate(KindRules) {}

    std::unique_ptr<Docoutput::TDocumentTemplate> Prolifer() const override
    {
        return std::make_unique<TLayoutKind>();
    }
};

using TInvoiceTemplate = TLayoutKind<InvoiceLayoutRules>;
// Payment reminders and payment demands.
using TReminderTemplate = TLayoutKind<ReminderLayoutRules>;
using TInterestNoteTemplate = TLayoutKind<InterestNoteLayoutRules>;
using TAccountingNoteTemplate = TLayoutKind<AccountingNoteLayoutRules>;
using TOrderTemplate = TLayoutKind<OrderLayoutRules>;
using TGoodsDispatchedNoteTemplate = TLayoutKind<GoodsDispatchedNoteLayoutRules>;
using TGoodsReceivedNoteTemplate = TLayoutKind<GoodsReceivedNoteLayoutRules>;

} // namespace Companysettings
