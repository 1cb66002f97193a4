#pragma once

// A document whose item rows move stock: invoices and the other sale documents, warehouse
// documents, orders and supplies. Generic code (item grids, price-list pricing, discounts) reaches
// the document's rows and its five pricing columns here without knowing the class; each concrete
// class points them into its own data, and until it does they are null. Not thread-safe.

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/properties/NumberProperties.h"
#include "shared/datamodel/documents/BasicDocument.h"

namespace Gxdataspace {

class TStockManagingDocument : public TBasicDocument
{
public:
    using TBasicDocument::TBasicDocument;

    // The item rows; null until the concrete class sets them.
    Datacore::TBasicObjectList* GetRecords() const { return m_records; }

    virtual Datacore::TUnsignedIntegerProperty* GetPriceListProperty() const { return m_priceList; }
    virtual Datacore::TUnsignedIntegerProperty* GetPriceListRelationProperty() const
    {
        return m_priceListRelation;
    }
    virtual Datacore::TUnsignedIntegerProperty* GetDiscountTypeProperty() const { return m_discountType; }
    // A fraction: 0.1 is 10 %.
    virtual Datacore::TDoubleProperty* GetDiscountProperty() const { return m_discount; }
    virtual Datacore::TUnsignedIntegerProperty* GetCalculationModeProperty() const { return m_calculationMode; }

protected:
    // Owned by the concrete class's data level, not by these pointers.
    Datacore::TBasicObjectList* m_records = nullptr;
    Datacore::TUnsignedIntegerProperty* m_priceList = nullptr;
    Datacore::TUnsignedIntegerProperty* m_priceListRelation = nullptr;
    Datacore::TUnsignedIntegerProperty* m_discountType = nullptr;
    Datacore::TDoubleProperty* m_discount = nullptr;
    Datacore::TUnsignedIntegerProperty* m_calculationMode = nullptr;
};

} // namespace Gxdataspace
