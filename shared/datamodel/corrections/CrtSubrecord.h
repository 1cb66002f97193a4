#pragma once

// One side of a correction item (tb_crtsubrecords): the line as it stood (before, on the item's
// column 1124) or as it must read (after, on 1125), with its product copy (on 1106), its quantity
// (on 1105) and its stored net, VAT and gross amounts. The amounts are stored, not derived: the
// before side keeps the corrected invoice's amounts, the after side is recomputed by Recalculate
// under the correcting invoice's calculation mode. The before side's prices are the corrected
// line's prices after its discount, so the before side takes no discount again. A light side has
// no product and no quantity. Amounts are exact money. Not thread-safe, like every data object;
// EConvertError for amounts out of range.

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/corrections/CorrectionDifferences.h"
#include "shared/datamodel/invoices/VatRowTerms.h"

namespace Gxdataspace {

class TCrtInvoiceRecord;
class TCrtRecordBase;
class TProduct;
class TProductQuantity;

inline constexpr TColumn CrtSubrecordColumns[] = {
    {1102, "net_value", TColumnKind::Currency},      {1103, "gross_value", TColumnKind::Currency},
    {1104, "tax_amount", TColumnKind::Currency},     {1105, "quantity", TColumnKind::UnsignedInteger},
    {1106, "product", TColumnKind::UnsignedInteger},
};

class TCrtSubrecord : public TTableObject<55, CrtSubrecordColumns>
{
public:
    // The item columns that hold the two sides.
    static constexpr std::uint16_t BeforeColumn = 1124;
    static constexpr std::uint16_t AfterColumn = 1125;

    explicit TCrtSubrecord(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                           bool light = false, bool referential = false);

    // Null in a light side.
    TProduct* GetProduct() const { return m_product; }
    TProductQuantity* GetQuantityObject() const { return m_quantity; }

    // The owning item as a correcting invoice's item; null otherwise.
    virtual TCrtInvoiceRecord* GetCrtInvoiceRecord() const;
    // A fraction by the invoice's discount type: none, the recipient's, the product's own or the
    // invoice's; always 0 on the before side.
    virtual double GetDiscount() const;
    virtual void SetProductDiscount(double discount);
    virtual Velmocommons::Currency GetNetPriceAfterDiscount() const;
    virtual Velmocommons::Currency GetGrossPriceAfterDiscount() const;
    virtual Velmocommons::Currency GetConvertedNetUnitPrice() const;
    virtual Velmocommons::Currency GetConvertedGrossUnitPrice() const;
    virtual Velmocommons::Currency GetConvertedNetValue() const;
    virtual Velmocommons::Currency GetConvertedGrossValue() const;
    // The three stored amounts from the product copy and quantity; mode 3 also sets the product's
    // other unit price. Nothing changes without a product or in mode 3 without a calc_by of 1 or 2.
    virtual void Recalculate();

    bool IsBeforeSide() const { return GetLinkColumn() == BeforeColumn; }
    // The product's rate and the stored amounts.
    TCorrectionSide GetSide() const;
    // The side as a line of the invoice arithmetic, with GetDiscount; a zero line without a product.
    TVatLine GetVatLine() const;
    double GetQuantity() const;
    void StoreAmounts(const TLineAmounts& amounts);

private:
    // The owning item; null outside one.
    const TCrtRecordBase* Item() const;
    TVatRowTerms Terms() const;
    TCalculationMode Mode() const;

    // Owned by the data object core as sub-objects.
    TProductQuantity* m_quantity = nullptr;
    TProduct* m_product = nullptr;
};

} // namespace Gxdataspace
