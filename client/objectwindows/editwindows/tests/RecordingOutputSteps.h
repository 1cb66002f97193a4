#pragma once

#include "client/objectwindows/editwindows/DocumentOutputFlow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace EditWindowsTest {

using namespace Velmocommons;

// Writes one letter per step: s save, e switch to edit, a apply unchecked, m printout, p print,
// v preview, f PDF, O the PDF opened, o the PDF offered for want of a printer, k the signature
// window, w the password window, g the signature, d the unsigned PDF removed.
class TRecordingSteps : public TDocumentOutputSteps
{
public:
    bool SaveObjectFirst() override { return Step('s', saves); }
    void SwitchToEdit() override { calls += 'e'; }
    bool ApplyUnchecked() override { return Step('a', applies); }
    std::vector<std::string> Printout() override
    {
        calls += 'm';
        return markup;
    }
    bool Print(const std::vector<std::string>&) override { return Step('p', prints); }
    std::optional<std::string> WritePdf(const std::vector<std::string>&, bool asGraphics) override
    {
        graphics = asGraphics;
        return Step('f', writes) ? std::optional<std::string>("/tmp/faktura.pdf") : std::nullopt;
    }
    void OpenWrittenPdf(const std::string& path) override
    {
        EXPECT_EQ(path, "/tmp/faktura.pdf");
        calls += 'O';
    }
    std::optional<TSignatureRequest> AskSignature() override
    {
        if (!Step('k', confirmsSignature)) {
            return std::nullopt;
        }
        return TSignatureRequest{certificate, "Zatwierdzenie", "Łódź", "biuro@przykład.pl"};
    }
    std::optional<std::string> AskCertificatePassword() override
    {
        return Step('w', typesPassword) ? std::optional<std::string>(typedPassword) : std::nullopt;
    }
    bool SignPdf(const std::string& path, const TSignatureRequest& request, const std::string& password) override
    {
        signedPath = path;
        EXPECT_EQ(request.CertificateFile, certificate);
        signedWith = password;
        return Step('g', signs);
    }
    void DiscardPdf(const std::string& path) override
    {
        EXPECT_EQ(path, "/tmp/faktura.pdf");
        calls += 'd';
    }
    bool Preview(std::vector<std::string>&) override { return Step('v', printFromPreview); }
    bool HasPrinter() const override { return printer; }
    bool OfferPdfInstead() override { return Step('o', takesPdf); }

    bool saves = true;
    bool applies = true;
    bool prints = true;
    bool writes = true;
    bool printFromPreview = false;
    bool printer = true;
    bool takesPdf = true;
    bool confirmsSignature = true;
    bool typesPassword = true;
    bool signs = true;
    std::string certificate = "/home/jan/podpis.p12";
    std::string typedPassword = "tajne";
    std::string signedWith;
    std::string signedPath;
    bool graphics = true;
    std::vector<std::string> markup{"<document>"};
    std::string calls;

protected:
    bool Step(char letter, bool answer)
    {
        calls += letter;
        return answer;
    }
};

} // namespace EditWindowsTest
