// The table of invoice editors against the main window's new-document menu: every kind the menu
// offers (new and duplicate) has a row whose data object type is the one the document factory makes
// for that kind, every kind of the table is offered, no kind has two editors, and each row's window
// is made over a kvserver and shows a new document of each of its kinds.
#include "client/app/mainwindow/InvoiceWindows.h"
#include "client/app/mainwindow/MainCommands.h"
#include "client/commons/numbering/DocumentKindNames.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/sales/editor/InvoiceBaseWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

using Clientcommons::TCommand;
using Velmocommons::InvoiceEditorOfKind;
using Velmocommons::InvoiceEditors;
using Velmocommons::TInvoiceEditorRow;

// The kinds the menu's wired commands make, new ones and duplicates apart.
std::set<std::pair<std::uint32_t, bool>> OfferedKinds()
{
    std::set<std::pair<std::uint32_t, bool>> offered;
    for (const TCommand& command : Velmocommons::MainCommands()) {
        if (command.InvoiceKind != 0 && command.Wired)
            offered.insert({command.InvoiceKind, command.Duplicate});
    }
    return offered;
}

TEST(InvoiceWindowsTest, EveryKindTheNewDocumentMenuOffersHasAnEditorOfItsObjectType)
{
    const std::set<std::pair<std::uint32_t, bool>> offered = OfferedKinds();
    ASSERT_FALSE(offered.empty());
    for (const auto& [kind, duplicate] : offered) {
        const TInvoiceEditorRow* row = InvoiceEditorOfKind(kind);
        ASSERT_NE(row, nullptr) << kind << (duplicate ? " duplicate" : " new");
        EXPECT_EQ(row->objectType, Gxdataspace::DocumentTypeToObjectType(kind)) << kind;
    }
    std::map<std::uint32_t, int> editorsOfKind;
    for (const TInvoiceEditorRow& row : InvoiceEditors()) {
        for (const std::uint32_t kind : row.kinds) {
            ++editorsOfKind[kind];
            EXPECT_TRUE(offered.contains({kind, false})) << "no new-document command for kind " << kind;
            EXPECT_TRUE(offered.contains({kind, true})) << "no duplicate command for kind " << kind;
        }
    }
    for (const auto& [kind, count] : editorsOfKind)
        EXPECT_EQ(count, 1) << "kind " << kind;
    // Kinds without a window are not offered and open nothing.
    using Protocol::TDocumentKind;
    for (const TDocumentKind named : {TDocumentKind::AccountingNote, TDocumentKind::Order}) {
        const std::uint32_t kind = Protocol::Code(named);
        EXPECT_EQ(InvoiceEditorOfKind(kind), nullptr) << kind;
        EXPECT_FALSE(offered.contains({kind, false})) << kind;
    }
}

TEST(InvoiceWindowsOverKvserver, EachRowMakesAWindowThatShowsANewDocumentOfEachOfItsKinds)
{
    Gxdataspace::RegisterDataModel();
    GuiTest::UseClientLanguages(0);
    ClientTest::TLoggedInKvServer server;
    ASSERT_TRUE(server.Ready()) << server.Output();
    Clientcommons::TServerConnection& connection = server.recorder;
    Companysettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor(connection);
    Clientdictionaries::TProductsPickWnd pick(connection, productEditor);
    for (const TInvoiceEditorRow& row : InvoiceEditors()) {
        const std::unique_ptr<Clientsales::TInvoiceBaseWnd> window =
            row.make({connection, settings, pick, nullptr});
        ASSERT_NE(window, nullptr) << row.objectType;
        for (const std::uint32_t kind : row.kinds) {
            const std::unique_ptr<Datacore::TBasicDataObject> document =
                Datacore::CreateDataObject(row.objectType, false);
            auto* invoice = dynamic_cast<Gxdataspace::TBasicInvoice*>(document.get());
            ASSERT_NE(invoice, nullptr) << row.objectType;
            invoice->Header<"document_type">().SetValue(kind);
            window->FExternalObject = document.get();
            window->SetEditMode(2);
            window->FExternalObject = nullptr;
            EXPECT_EQ(window->Object(), document.get()) << kind;
            EXPECT_TRUE(window->windowTitle().startsWith(
                QString::fromStdString(Clientcommons::DocumentKindName(kind))))
                << kind << " " << window->windowTitle().toStdString();
        }
    }
}

} // namespace
