/*
 * Stands in for the windows of the KSeF operations, so that a test can run a whole operation
 * without a screen. A test fills the queues first; during the run each question records its entry
 * in shown and then takes the front answer of its queue through Take, or through Next for a yes or
 * no. Notices are recorded and need no answer. Nothing is reset between runs, so unused answers
 * and old entries carry over until the test clears or assigns them.
 */
#pragma once

// The user of the KSeF operations played from a script: every question takes the next answer of
// its queue (an empty queue answers No, Cancel or nothing), and every window is recorded in order
// as "Kind: text" so that a test asserts what was asked.

#include "client/ksef/operations/KsefOperationPrompts.h"
#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/tree/XsdDocument.h"
#include "shared/xmlschema/tree/XsdStructure.h"
#include "shared/xmlschema/values/XsdValue.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace KsefOperationsTest {

class TScriptedKsefPrompts : public Ksef2operations::TKsefOperationPrompts
{
public:
    // Both send prompts, demo and production, draw on sendAnswers; the entry in shown tells which
    // one was asked.
    std::deque<bool> continueAnswers, previewAnswers, sendAnswers, retryAnswers, confirmAnswers,
        offlineAnswers;
    std::deque<std::string> passwords;
    std::deque<Ksef2operations::TKsefNewAuthChoice> newAuths;
    std::deque<Ksef2operations::TKsefOfflineChoice> offlines;
    std::deque<Ksef2operations::TKsefConnectionChoice> connections;
    std::deque<Ksef2operations::TKsefExpiryAnswer> expiries;

    // Called while the local-storage window is open (the user fixes the cause there).
    std::function<void()> onRetryAsked;
    // What was shown, in order.
    std::vector<std::string> shown;
    // The presets the entry windows came with.
    std::vector<Ksef2operations::TKsefNewAuthChoice> newAuthPresets;
    // Copied before the answer overwrites the choice, so they show what the operation proposed.
    std::vector<Ksef2operations::TKsefOfflineChoice> offlinePresets;
    // The documents the previews showed, as written.
    std::vector<std::string> previewXmls;

    bool ContinueDespiteMessages(const std::vector<std::string>& messages) override
    {
        // Records the count and the first message alone: two messages "a" and "b" give "Messages:
        // 2 a".
        shown.push_back("Messages: " + std::to_string(messages.size()) +
                        (messages.empty() ? "" : " " + messages.front()));
        return Next(continueAnswers);
    }
    void RefuseInvalidDocument(const std::vector<std::string>& breaches) override
    {
        shown.push_back("Refused: " + std::to_string(breaches.size()) +
                        (breaches.empty() ? "" : " " + breaches.front()));
    }
    bool ConfirmPreview(const Ksef2operations::TKsefPreview& preview) override
    {
        shown.push_back(preview.Online ? "Preview: online" : "Preview: offline");
        // The document is written out before the answer is taken, so a preview answered No is kept
        // in previewXmls as well.
        Xsd::TXmlLineList lines;
        preview.Document.RootDocument->WriteXml(lines);
        previewXmls.push_back(lines.Text());
        return Next(previewAnswers);
    }
    bool ConfirmDemoSend() override
    {
        shown.push_back("SendPrompt: demo");
        return Next(sendAnswers);
    }
    bool ConfirmProductionSend() override
    {
        shown.push_back("SendPrompt: production");
        return Next(sendAnswers);
    }
    bool ConfirmOfflineIssue(bool production) override
    {
        shown.push_back(production ? "OfflinePrompt: production" : "OfflinePrompt: demo");
        return Next(offlineAnswers);
    }
    bool RetryLocalStorage(const std::string& message) override
    {
        shown.push_back("LocalStorage: " + message);
        // Runs before the answer is taken, so the callback can repair the storage, or queue the
        // answer itself, in time for the retry.
        if (onRetryAsked) {
            onRetryAsked();
        }
        return Next(retryAnswers);
    }
    bool Confirm(const std::string& message) override
    {
        shown.push_back("Confirm: " + message);
        return Next(confirmAnswers);
    }
    void Notify(const std::string& message) override { shown.push_back("Notify: " + message); }
    void Error(const std::string& message) override { shown.push_back("Error: " + message); }
    void ShowException(const std::string& message, const Ksef2client::TKsef2Client&) override
    {
        shown.push_back("Exception: " + message);
    }
    void ShowCryptoFailure(const std::string& message, const Ksef2client::TKsef2Client&) override
    {
        shown.push_back("CryptoFailure: " + message);
    }
    void ShowCryptoError(const std::string& message, const std::string& details) override
    {
        shown.push_back("CryptoError: " + message + " | " + details);
    }
    bool AskPrivateKeyPassword(std::string& password) override
    {
        shown.push_back("Password");
        // With no password queued the window counts as cancelled, and the caller's string is left
        // as it was.
        if (passwords.empty()) {
            return false;
        }
        password = passwords.front();
        passwords.pop_front();
        return true;
    }
    bool ChooseNewAuth(Ksef2operations::TKsefNewAuthChoice& choice) override
    {
        shown.push_back("NewAuth");
        newAuthPresets.push_back(choice);
        return Take(newAuths, choice);
    }
    bool ChooseOffline(Ksef2operations::TKsefOfflineChoice& choice) override
    {
        shown.push_back("Offline");
        offlinePresets.push_back(choice);
        return Take(offlines, choice);
    }
    Ksef2operations::TKsefConnectionChoice ChooseConnection(bool canCreate, bool canRestore) override
    {
        // A dash stands for a connection that cannot be created: restoring alone gives
        // "Connection: - restore", creating alone "Connection: create".
        shown.push_back(std::string("Connection: ") + (canCreate ? "create" : "-") +
                        (canRestore ? " restore" : ""));
        // Take leaves the value alone when the queue is empty, so Cancel stands and the result
        // needs no check.
        Ksef2operations::TKsefConnectionChoice choice = Ksef2operations::TKsefConnectionChoice::Cancel;
        Take(connections, choice);
        return choice;
    }
    void ShowInvoicesMetadata() override { shown.push_back("Metadata"); }
    Ksef2operations::TKsefExpiryAnswer WarnExpired(int storedMode, Velmocommons::TDateTime) override
    {
        // The mode is recorded as its number; the date passed with it is not recorded.
        shown.push_back("Expired: " + std::to_string(storedMode));
        Ksef2operations::TKsefExpiryAnswer answer = Ksef2operations::TKsefExpiryAnswer::Cancel;
        Take(expiries, answer);
        return answer;
    }

    // The kinds of what was shown ("Confirm", "Notify", ...), in order.
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> kinds;
        for (const std::string& entry : shown) {
            // Cuts at the first colon, so "Refused: 1 text" gives "Refused". An entry without a
            // colon, such as "Password", has no position to cut at and is returned whole.
            kinds.push_back(entry.substr(0, entry.find(':')));
        }
        return kinds;
    }

private:
    static bool Next(std::deque<bool>& answers)
    {
        // The answer starts as No, which is what an empty queue leaves.
        bool answer = false;
        Take(answers, answer);
        return answer;
    }
    // Moves the front of the queue into value and returns true. On an empty queue it returns false
    // and does not touch value, so callers must set their default first.
    template <typename T> static bool Take(std::deque<T>& queue, T& value)
    {
        if (queue.empty()) {
            return false;
        }
        value = queue.front();
        queue.pop_front();
        return true;
    }
};

} // namespace KsefOperationsTest
