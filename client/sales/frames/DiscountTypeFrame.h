#pragma once

#include <QWidget>

#include <cstdint>

class QComboBox;

// The discount type of new documents on the sales settings page (section DISCOUNTTYPE): customer,
// each item, all items, none. No choice reads as 0 (none); a type outside 0-3 keeps the choice.
// GUI thread only.
namespace Clientsales {

class TDiscountTypeFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TDiscountTypeFrame(QWidget* parent = nullptr);

    std::uint32_t GetDiscountType() const;
    void SetDiscountType(std::uint32_t discountType);
    void ApplyTexts();

    QComboBox* CBDiscountType;
};

} // namespace Clientsales
