#pragma once

// A connection for the document windows' tests that refuses every date of issue (or those of one
// kind only, or while told so none) with a message of its own; the server answers the rest. And
// the check of a Save such a date stops.
#include "client/commons/connection/ServerConnection.h"
#include "client/objectwindows/editwindows/ObjectBaseWnd.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/protocol/ExtendedActions.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ClientTest {

inline constexpr const char* DateRefusal = "Okres 03/2026 jest zamknięty.";

// Refuses every date of issue; the other requests go to the server.
class TRefusingDates : public Clientcommons::TServerConnection
{
public:
    explicit TRefusingDates(Clientcommons::TServerConnection& target) : FTarget(target) {}
    std::vector<std::string> Execute(const Datacore::TRequest& request) override
    {
        if (ClientTest::TLoggedInKvServer::Field(request, "exaction") !=
            std::to_string(Protocol::Number(Protocol::TExtendedAction::CheckDocumentDate)))
            return FTarget.Execute(request);
        asked.push_back(request);
        if (!refuse ||
            (!onlyKind.empty() && ClientTest::TLoggedInKvServer::Field(request, "documenttype") != onlyKind))
            return FTarget.Execute(request);
        return {"NO", DateRefusal};
    }
    std::optional<Clientcommons::TSessionUser> User() const override { return FTarget.User(); }
    std::string ServerHost() const override { return FTarget.ServerHost(); }

    std::vector<Datacore::TRequest> asked;
    // False: the server answers the date checks, which are still recorded.
    bool refuse = true;
    // When set, only the dates of this document kind are refused.
    std::string onlyKind;

private:
    Clientcommons::TServerConnection& FTarget;
};

// Presses the window's Save while its date of issue is refused: only the refusal is shown, the
// window stays open with nothing saved, and the date was asked once, for documentKind.
inline void ExpectSaveRefusedForItsDate(Velmocommons::TObjectBaseWnd& window, const TRefusingDates& dates,
                                        std::uint32_t documentKind)
{
    QString refusal;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    QTest::mouseClick(&GuiTest::Child<QPushButton>(window, "BSave"), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refusal, QString::fromUtf8(DateRefusal)) << "asked before the other checks";
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Object()->GetId(), 0u);
    ASSERT_EQ(dates.asked.size(), 1u);
    EXPECT_EQ(TLoggedInKvServer::Field(dates.asked[0], "documenttype"), std::to_string(documentKind));
}

} // namespace ClientTest
