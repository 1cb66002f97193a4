// The tab order helpers with Tab pressed on the focus widget: a frame that hands its focus to a
// child moves with it, whichever child comes first in the frame, nested or not; a frame without a
// focus of its own stands for its controls; the proxies keep their focus policies; the frame's
// focus goes to the first control it shows.
#include "client/framework/forms/TabOrder.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/TabWalk.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace TabOrderTests {
namespace {

// A choice frame as the program makes them: a caption first, then the list it hands its focus to.
class TChoiceFrame : public QWidget
{
public:
    explicit TChoiceFrame(QWidget* parent) : QWidget(parent)
    {
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Rodzaj"), this));
        Combo = new QComboBox(this);
        layout->addWidget(Combo);
        setFocusProxy(Combo);
    }
    QComboBox* Combo;
};

class TabOrderTest : public testing::Test
{
protected:
    QLineEdit* Edit()
    {
        auto* edit = new QLineEdit(&window);
        layout->addWidget(edit);
        return edit;
    }
    QToolButton* Button()
    {
        auto* button = new QToolButton(&window);
        button->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(button);
        return button;
    }
    // Tab pressed from first: the widgets it gave the focus to until it came back to first.
    std::vector<QWidget*> Round(QWidget& first)
    {
        window.show();
        EXPECT_TRUE(GuiTest::ActivateWindow(window));
        const GuiTest::TTabRound round = GuiTest::PressTabRound(first);
        EXPECT_EQ(round.ReturnedTo, &first) << GuiTest::WidgetPaths(round.Visited).toStdString();
        return round.Visited;
    }

    QDialog window;
    QHBoxLayout* layout = new QHBoxLayout(&window);
};

TEST_F(TabOrderTest, AFrameWhoseListMovesGoesWithIt)
{
    QLineEdit* name = Edit();
    QToolButton* pick = Button();
    auto* kind = new TChoiceFrame(&window); // made after the button, as the NIP kind was
    layout->addWidget(kind);
    QLineEdit* last = Edit();
    const Qt::FocusPolicy listPolicy = kind->Combo->focusPolicy();
    Velmocommons::ChainTabOrder({name, kind->Combo, pick, last});
    EXPECT_EQ(Round(*name), (std::vector<QWidget*>{name, kind->Combo, pick, last}));
    EXPECT_EQ(kind->Combo->focusPolicy(), listPolicy) << "the list keeps its own policy";
    EXPECT_EQ(kind->focusPolicy(), Qt::NoFocus);
}

TEST_F(TabOrderTest, ANestedFrameGoesWithItsListAndAPlainFrameStandsForItsControls)
{
    QLineEdit* first = Edit();
    auto* filter = new QWidget(&window);
    auto* filterLayout = new QHBoxLayout(filter);
    auto* inner = new TChoiceFrame(filter);
    filterLayout->addWidget(inner);
    filter->setFocusProxy(inner);
    layout->addWidget(filter);
    auto* plain = new QWidget(&window);
    auto* plainLayout = new QHBoxLayout(plain);
    auto* plainEdit = new QLineEdit(plain);
    auto* plainButton = new QToolButton(plain);
    plainButton->setFocusPolicy(Qt::TabFocus);
    plainLayout->addWidget(plainEdit);
    plainLayout->addWidget(plainButton);
    layout->addWidget(plain);
    QLineEdit* last = Edit();
    Velmocommons::ChainTabOrder({first, last, plain, inner->Combo});
    EXPECT_EQ(Round(*first), (std::vector<QWidget*>{first, last, plainEdit, plainButton, inner->Combo}));
}

TEST_F(TabOrderTest, AFrameThatFollowsMovesAsAWhole)
{
    QLineEdit* first = Edit();
    QLineEdit* second = Edit();
    auto* kind = new TChoiceFrame(&window);
    layout->addWidget(kind);
    Velmocommons::FollowInTabOrder(first, kind);
    EXPECT_EQ(Round(*first), (std::vector<QWidget*>{first, kind->Combo, second}));
}

TEST_F(TabOrderTest, TheFrameFocusesTheFirstControlItShows)
{
    QLineEdit* first = Edit();
    auto* frame = new QWidget(&window);
    auto* row = new QHBoxLayout(frame);
    auto* counter = new QLineEdit(frame);
    auto* date = new QToolButton(frame);
    date->setFocusPolicy(Qt::TabFocus);
    auto* timing = new QComboBox(frame);
    for (QWidget* part :
         {static_cast<QWidget*>(counter), static_cast<QWidget*>(date), static_cast<QWidget*>(timing)})
        row->addWidget(part);
    layout->addWidget(frame);
    Velmocommons::FocusFirstShown(*frame, {counter, date, timing});
    counter->hide();
    EXPECT_EQ(frame->focusProxy(), date);
    EXPECT_EQ(Round(*first), (std::vector<QWidget*>{first, date, timing}));
    date->hide();
    EXPECT_EQ(frame->focusProxy(), timing);
    counter->show();
    EXPECT_EQ(frame->focusProxy(), counter);
}

} // namespace
} // namespace TabOrderTests
