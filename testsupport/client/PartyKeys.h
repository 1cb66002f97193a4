#pragma once

// A domestic party typed into a customer frame (purchaser, recipient, supplier) key by key: its
// name, address, Poland chosen by typing "PL" into the country and its NIP. GUI thread only.
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <gtest/gtest.h>

namespace GuiTest {

inline void TypeDomesticParty(Clientdictionaries::TCustomerFrame& frame, const QString& name,
                              const QString& address, const QString& nip)
{
    TypeInto(&GuiTest::Child<QLineEdit>(frame, "EName"), name);
    TypeInto(&GuiTest::Child<QPlainTextEdit>(frame, "MAddress"), address);
    QComboBox* country =
        GuiTest::Child<Clientdictionaries::TCountryFrame>(frame, "Country1Frame").findChild<QComboBox*>();
    ASSERT_NE(country, nullptr);
    country->setFocus();
    TypeText(country, QStringLiteral("PL"));
    TypeInto(&GuiTest::Child<QLineEdit>(frame, "ENIP"), nip);
}

} // namespace GuiTest
