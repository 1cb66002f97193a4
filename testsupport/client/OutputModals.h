#pragma once

// The answers to the modal windows of a document window's signed PDF and e-mail, typed with keys:
// the signature window, a password prompt, the send window and the file dialog of a kept PDF.
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

namespace GuiTest {

// The PDF's progress window may come before the file dialog when the machine is slow: its action
// waits for the dialog that follows.
inline TModalAction ChooseFileAfterProgress(const QString& path)
{
    return [path](QWidget& modal) {
        if (modal.objectName() == QLatin1String("PreviewProgressWnd")) {
            AnswerModals({ChooseFileAfterProgress(path)});
            return;
        }
        ChooseFile(path)(modal);
    };
}

// The signature window with the certificate typed (and, given, the reason), Enter for Next.
inline TModalAction SignWith(const QString& certificate, const QString& reason = {})
{
    return [=](QWidget& modal) {
        ASSERT_TRUE(ActivateWindow(modal));
        auto& file = Child<QLineEdit>(modal, "ECertificateFile");
        file.selectAll();
        TypeText(&file, certificate);
        if (!reason.isEmpty()) {
            Child<QLineEdit>(modal, "ESignatureReason").setFocus();
            TypeText(&Child<QLineEdit>(modal, "ESignatureReason"), reason);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
}

inline TModalAction TypePassword(const QString& password)
{
    return [=](QWidget& modal) {
        ASSERT_TRUE(ActivateWindow(modal));
        auto& edit = Child<QLineEdit>(modal, "EPassword");
        TypeText(&edit, password);
        QTest::keyClick(&edit, Qt::Key_Return);
    };
}

// The send window with the address typed and, given, the attachment kept at path; Enter for Send.
inline TModalAction SendTo(const QString& address, const QString& keptAt = {})
{
    return [=](QWidget& modal) {
        ASSERT_TRUE(ActivateWindow(modal));
        ASSERT_EQ(modal.objectName(), QStringLiteral("SendEmailWnd"));
        if (!address.isEmpty()) {
            auto& edit = Child<QLineEdit>(modal, "EAddress");
            edit.selectAll();
            TypeText(&edit, address);
        }
        if (!keptAt.isEmpty()) {
            auto& keep = Child<QCheckBox>(modal, "CBStoreAttachment");
            keep.setFocus();
            QTest::keyClick(&keep, Qt::Key_Space);
            auto& path = Child<QLineEdit>(modal, "EAttachmentPath");
            path.setFocus();
            path.selectAll();
            TypeText(&path, keptAt);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
}

} // namespace GuiTest
