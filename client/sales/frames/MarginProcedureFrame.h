#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QComboBox;

// The margin procedure of a margin invoice (section MARGINPROCEDUREFRAME): one drop-down, its first
// item chosen when made, over the procedure list of MarginProcedureChoices. A choice of the user
// calls OnChange. GUI thread only.
namespace Clientsales {

class TMarginProcedureFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TMarginProcedureFrame(QWidget* parent = nullptr);

    std::uint32_t GetProcedure() const;
    void SetProcedure(std::uint32_t procedure);
    void ApplyTexts();
    // The list: a label's buddy and a step of the owner's tab order.
    QWidget& Field() const;

    std::function<void(TMarginProcedureFrame&)> OnChange;

private:
    QComboBox* FProcedures = nullptr;
};

} // namespace Clientsales
