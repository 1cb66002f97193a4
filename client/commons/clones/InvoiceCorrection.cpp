/*
 * Turns a type id and an id into a new correction: the type id picks the class to create, the
 * stored invoice is read into that object, which then fills the correction, and the editor opens
 * on the result.
 */
#include "client/commons/clones/InvoiceCorrection.h"

#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Clientcommons {

namespace {

constexpr std::array<std::uint32_t, 3> CorrectableTypes{
    Gxdataspace::TRegularInvoice::TypeId, Gxdataspace::TMarginInvoice::TypeId, Gxdataspace::TRRInvoice::TypeId};

} // namespace

std::uint32_t MakeInvoiceCorrection(std::uint32_t typeId, std::uint32_t id, bool nullify,
                                    const TFactoryContext& context)
{
    // Checked before anything is created or loaded, so a refused type id sends no request.
    if (std::ranges::find(CorrectableTypes, typeId) == CorrectableTypes.end())
        return 0;
    // Declared outside the block below so that it outlives the source, which is freed before the
    // modal window opens.
    Gxdataspace::TCrtInvoice correction;
    {
        const std::unique_ptr<Datacore::TBasicDataObject> loaded =
            Datacore::CreateDataObject(static_cast<std::uint16_t>(typeId), false);
        auto* source = dynamic_cast<Gxdataspace::TBasicInvoice*>(loaded.get());
        if (source == nullptr)
            return 0;
        source->SetId(id);
        context.store.Load(*source, TLoadMode::Read);
        source->FillCorrectionDocument(correction, nullify);
    }
    context.editor.EditModal(correction, TEditMode::EditNew);
    return correction.GetId();
}

} // namespace Clientcommons
