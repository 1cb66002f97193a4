/*
 * Stands in for the login windows: each call takes the next entry from the front of its script and
 * notes what it was given. A test fills the queues before the connection asks and reads the
 * recorded lists afterwards. A script that has run out means cancel or no, so a connection that
 * keeps asking comes to an end.
 */
#pragma once

// A login prompt that answers with the credentials of its script and records what it was shown
// and asked; no Qt, so the connection's own tests use it too.

#include "client/connection/session/LoginPrompt.h"

#include <deque>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace ConnectionTest {

// The optional fields left unset keep the server settings the prompt was shown with.
struct TLoginAnswer
{
    std::string Login;
    std::string Password;
    std::optional<std::string> ServerPath = std::nullopt;
    std::optional<std::int32_t> ServerPort = std::nullopt;
    std::optional<bool> UseSSL = std::nullopt;
};

class TScriptedLoginPrompt : public Network::TLoginPrompt
{
public:
    // An empty script cancels the window.
    std::deque<TLoginAnswer> logins;
    // One answer is used up by each question, and no is given after the last: with a single true,
    // a second question gets false.
    std::deque<bool> answers;
    std::deque<std::pair<std::string, std::string>> newPasswords;

    std::vector<Network::TLoginPromptValues> shown;
    std::vector<std::tuple<std::string, std::int32_t, bool>> remembered;
    std::vector<std::string> questions, errors, warnings, informations;

    bool ShowLogin(Network::TLoginPromptValues& values) override
    {
        // Recorded before the answer is filled in, so the entry holds what the caller offered. A
        // cancelled window is recorded too.
        shown.push_back(values);
        if (logins.empty())
            return false;
        const TLoginAnswer answer = logins.front();
        logins.pop_front();
        values.UserLogin = answer.Login;
        values.UserPassword = answer.Password;
        if (answer.ServerPath)
            values.ServerPath = *answer.ServerPath;
        if (answer.ServerPort)
            values.ServerPort = *answer.ServerPort;
        if (answer.UseSSL)
            values.UseSSL = *answer.UseSSL;
        return true;
    }
    void RememberServerPath(const std::string& path, std::int32_t port, bool useSsl) override
    {
        remembered.emplace_back(path, port, useSsl);
    }
    bool ShowNewPassword(std::string& password1, std::string& password2) override
    {
        // Cancelled without a scripted pair, leaving both passwords as they came.
        if (newPasswords.empty())
            return false;
        std::tie(password1, password2) = newPasswords.front();
        newPasswords.pop_front();
        return true;
    }
    bool Ask(const std::string& question) override
    {
        questions.push_back(question);
        const bool answer = !answers.empty() && answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    void ShowError(const std::string& message) override { errors.push_back(message); }
    void ShowWarning(const std::string& message) override { warnings.push_back(message); }
    void ShowInformation(const std::string& message) override { informations.push_back(message); }
};

} // namespace ConnectionTest
