#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QComboBox;

// The choice of a reminder's kind: "reminder; demand" in the reminder window (section
// REMINDERTYPEFRAME), and with "all" first as the reminders list's filter (TReminderTypeFrameEx,
// section REMINDERTYPEFRAMEEX). Setting a kind without an entry keeps the selection; OnChange fires
// when the user picks an entry, never for SetType. GUI thread only.
namespace Clientaccountingdocs {

class TReminderTypeFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TReminderTypeFrame(QWidget* parent = nullptr);

    virtual std::uint32_t GetType() const;
    virtual void SetType(std::uint32_t kind);
    void ApplyTexts();
    // The list: a label's buddy and a step of the owner's tab order.
    QWidget& Field() const;

    std::function<void(TReminderTypeFrame& sender)> OnChange;

protected:
    TReminderTypeFrame(const char* section, QWidget* parent);

    QComboBox* FKinds = nullptr;

private:
    const char* FSection;
};

class TReminderTypeFrameEx : public TReminderTypeFrame
{
    Q_OBJECT

public:
    explicit TReminderTypeFrameEx(QWidget* parent = nullptr);

    std::uint32_t GetType() const override;
    void SetType(std::uint32_t kind) override;
};

} // namespace Clientaccountingdocs
