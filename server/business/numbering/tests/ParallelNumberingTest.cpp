// Numbers taken while saving: a document gets its number inside the saving transaction, so clients
// saving at the same time never share one; outside a write transaction no number is taken.
#include "server/business/numbering/DocumentNumbering.h"

#include "server/business/server/GxServerThread.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Errors.h"
#include "testsupport/business/GxServerSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace ServerTest;

// The year in the suffix comes from the document's own date of issue, not from the day of the
// save: a note of 2024-03-05 gets AN/001/2024 as its first number.
Gxserver::TDocumentNumberRequest NumberOf(const Gxdataspace::TBasicDocumentData& header)
{
    Gxserver::TDocumentNumberRequest number;
    number.DocumentType = header.Prop<"document_type">().GetValue();
    number.Date = header.Prop<"date_of_issue">().GetValue();
    number.Prefix = "AN/";
    number.Suffix = "/#RRRR#";
    number.Padding = 3;
    return number;
}

// Numbers a new document as the insert check of documents does it.
class TNumberingThread : public Gxserver::TGxServerThread
{
protected:
    bool OnCheckInsert(Datacore::TBasicDataObject& object, int& errorCode) override
    {
        // Objects that are not documents pass the check without a number.
        auto* document = dynamic_cast<Gxdataspace::TBasicDocument*>(&object);
        if (document == nullptr) {
            return true;
        }
        Gxdataspace::TBasicDocumentData& header = *document->GetBasicDocumentData();
        const std::string number = Gxserver::TakeNextDocumentNumber(*this, NumberOf(header)).Number;
        // An empty number means that none could be taken. The insert is then refused, so no
        // document is stored without a number.
        if (number.empty()) {
            errorCode = Protocol::ERROR_DBQUERY_FAILED;
            return false;
        }
        header.Prop<"serial_no">().SetValue(number);
        return true;
    }
};

class TNumberingServer : public TTestGxServer
{
protected:
    // Requests to this server run on the numbering thread class, which is how its insert check
    // comes into play when a client saves.
    std::unique_ptr<Velmoserver::TVelmoServerThread> CreateRequestObject() override
    {
        return std::make_unique<TNumberingThread>();
    }
};

// A request object of the test's database, outside any request.
class TBareRequest : public Gxserver::TGxServerThread
{
};

class ParallelNumbering : public GxServerFixture
{
protected:
    // Replaces the fixture's server with the numbering one; the rest of the fixture is used as it
    // is.
    std::unique_ptr<TTestGxServer> CreateServer() const override { return std::make_unique<TNumberingServer>(); }

    // Action 4 of a new accounting note of 2024-03-05 without a number.
    std::vector<std::string> SaveNote() const
    {
        Gxdataspace::TAccountingNote note;
        Gxdataspace::TBasicDocumentData& header = *note.GetBasicDocumentData();
        // Kind 17 is what the query of the parallel test selects by. The serial number is left
        // unset, since the server has to fill it in.
        header.Prop<"document_type">().SetValue(17);
        header.Prop<"date_of_issue">().SetValue(*Velmocommons::TryEncodeDate(2024, 3, 5));
        std::string xml;
        note.WriteXml(xml, true, false);
        // Base64 text can hold "+", "/" and "=", which have a meaning of their own in a form, so
        // it is encoded once more for the post.
        return Request(ActionForm(Protocol::ActionInsertObject) + "&sessionid=" + FSessionId + "&objecttype=" +
                       std::to_string(note.GetTypeId()) + "&objectxml=" +
                       Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode(xml)));
    }
};

TEST_F(ParallelNumbering, ClientsSavingAtOnceGetDistinctConsecutiveNumbers)
{
    constexpr int Clients = 4;
    constexpr int SavesEach = 5;
    std::vector<std::thread> clients;
    std::vector<int> failures(Clients, 0);
    for (int c = 0; c < Clients; ++c) {
        // Each thread counts in its own element of a vector that is sized beforehand, so the
        // counting needs no lock.
        clients.emplace_back([this, c, &failures] {
            for (int i = 0; i < SavesEach; ++i) {
                const std::vector<std::string> reply = SaveNote();
                if (reply.empty() || reply.front() == "FAIL") {
                    ++failures[c];
                }
            }
        });
    }
    // The failures and the table may be read only after every join. A thread still joinable when
    // the vector is destroyed would end the process.
    for (std::thread& client : clients) {
        client.join();
    }
    EXPECT_EQ(failures, std::vector<int>(Clients, 0));

    // Sorting by text gives the order of the counters only because they are padded to three
    // digits; unpadded, 10 would come before 2.
    const std::vector<std::string> numbers =
        Rows("SELECT serial_no FROM tb_basicdocumentdata WHERE document_type = 17 ORDER BY serial_no");
    std::vector<std::string> expected;
    for (int n = 1; n <= Clients * SavesEach; ++n) {
        const std::string counter = std::to_string(n);
        // Pads as the request does: 7 becomes AN/007/2024 and 20 becomes AN/020/2024. The min
        // keeps the unsigned subtraction from wrapping if the counter ever has more than three
        // digits.
        expected.push_back("AN/" + std::string(3 - std::min<std::size_t>(3, counter.size()), '0') + counter + "/2024");
    }
    // Comparing with the whole run from 1 to 20 shows a shared number as well as a gap.
    EXPECT_EQ(numbers, expected);
}

TEST_F(ParallelNumbering, NoNumberIsTakenOutsideAWriteTransaction)
{
    TBareRequest request;
    request.SetDatabasePath(Database().string());
    Gxserver::TDocumentNumberRequest number;
    number.DocumentType = 17;
    // The prefix has no date tag and no suffix is given, so the date can stay unset.
    number.Prefix = "AN/";
    EXPECT_EQ(Gxserver::TakeNextDocumentNumber(request, number).Number, "");
    // A deferred transaction holds no write lock either.
    ASSERT_TRUE(request.ExecuteSql("BEGIN", Velmoserver::TOnFailure::Quiet));
    EXPECT_EQ(Gxserver::TakeNextDocumentNumber(request, number).Number, "");
    // The plain transaction must end first, because SQLite refuses a BEGIN inside another
    // transaction.
    ASSERT_TRUE(request.ExecuteSql("ROLLBACK", Velmoserver::TOnFailure::Quiet));
    {
        // The block limits the life of the transaction object, so the last check of the test runs
        // after it is gone.
        std::optional<Velmoserver::TTransaction> transaction = request.BeginTransaction(Velmoserver::TOnFailure::Quiet);
        ASSERT_TRUE(transaction);
        EXPECT_EQ(Gxserver::TakeNextDocumentNumber(request, number).Number, "AN/1");
    }
    // No document was stored with AN/1, so it is still the next number. Computing a number, unlike
    // taking one, works without a write transaction.
    EXPECT_EQ(Gxserver::ComputeNextDocumentNumber(request, number).Number, "AN/1");
}

} // namespace
