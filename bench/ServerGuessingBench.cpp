// kvserver itself while many guessers try passwords: the time of a normal request (a kept connection,
// ActionLogout) while range(0) guessers, each of a login of its own, send wrong passwords as fast as
// they are answered; range(1) of them guess the logins of users that exist (their checks wait in the
// users' line when its slots are taken), the others names no user has (checked against the stand-in
// hash). range(0) = 0 is the same request on an idle server; range(2) = 1 starts the timed requests
// only once the address's failures have reached its cap, so that every guess is refused unchecked:
// the floor of the others, what the refusals alone cost the normal request; the others start once
// the guessers have had four answers each, past their free failures. range(3) = 1 puts everyone on
// 127.0.0.1: the throttle keys on address and login, so each guessed login is throttled apart as a
// guessing address would be, while the address's own caps hold for all of them; range(3) = 200 gives
// each guesser an address of its own (127.0.0.2 on), whose caps hold for it alone, the office's
// normal request and login staying on 127.0.0.1. The guessers are driven by a few threads
// (TLoopbackGuessers), as guessers elsewhere on the network take none of the server's cores.
// Counters: p50_ms, p99_ms and slowest_ms of the normal request, guesses_per_s answered to the
// guessers meanwhile (checked or refused unchecked), checks_per_s the answers whose password was
// checked, reconnects: how often the server closed the kept connection between requests to admit a
// guesser, guess_failures: the guesses that got no whole answer (their connection failed or was
// closed by the server), and user_login_ms: the time of a user's login with the right password once
// the normal requests are done, the guessers still at work (the user logged in from the address
// before they began, so the address's caps let it pass).
#include "bench/support/BenchSize.h"
#include "bench/support/FormPost.h"
#include "bench/support/LoopbackGuessers.h"
#include "bench/support/Percentile.h"
#include "server/framework/sessions/LoginThrottle.h"
#include "server/framework/sessions/PasswordHash.h"
#include "shared/foundation/text/StrUtils.h"
#include "testsupport/server/KvServerRunner.h"
#include "testsupport/server/ProtocolForm.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace KvServerTest;
using BenchHttp::FormPost;

const std::string LogoutReply = "OK\r\n" + Velmocommons::Md5HexOfAnsi("OK") + "\r\n";

std::string GuessedLogin(int guesser, int existing)
{
    return (guesser < existing ? "guessed" : "nobody") + std::to_string(guesser);
}

std::string GuessForm(const std::string& login, const std::string& password)
{
    return FormPost(TestSupport::ActionForm(Protocol::ActionLogin) + "&login=" + login +
                    "&clientver=KV221ORV26&password=" + password);
}

const std::string OfficeLogin = "office";
const std::string OfficePassword = "notGuessed1";

// The office's user and the users of those logins, added to the running server's database; their
// password is checked at the server's own cost, as the stand-in hash is. False when they cannot be
// stored.
bool AddGuessedUsers(const std::filesystem::path& database, int existing)
{
    const std::string stored = Velmoserver::HashPassword(OfficePassword);
    sqlite3* connection = nullptr;
    bool allStored = sqlite3_open(database.c_str(), &connection) == SQLITE_OK;
    sqlite3_busy_timeout(connection, 10000);
    for (int guesser = -1; guesser < existing && allStored; ++guesser) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection,
                           "INSERT INTO tb_users (login, password, name, privileges, signature, active) "
                           "VALUES (?1, ?2, 'Guessed', 1, 'G', 1)",
                           -1, &statement, nullptr);
        const std::string login = guesser < 0 ? OfficeLogin : GuessedLogin(guesser, existing);
        sqlite3_bind_text(statement, 1, login.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, stored.c_str(), -1, SQLITE_TRANSIENT);
        allStored = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    return allStored;
}

// The milliseconds of the office user's login; negative when it failed, with the server's answer
// (empty when none came) in answer.
double TimeOfficeLogin(int port, std::string& answer)
{
    TRawConnection office(port);
    const auto sent = std::chrono::steady_clock::now();
    office.Send(GuessForm(OfficeLogin, OfficePassword));
    const THttpReply reply = office.ReadReply(60s);
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count();
    answer = reply.Body;
    return reply.Body.find("sessionid=") != std::string::npos ? milliseconds : -1;
}

std::filesystem::path GuessingServerProgram()
{
    const char* other = std::getenv("KV_BENCH_SERVER");
    return other ? std::filesystem::path(other) : std::filesystem::path(KVSERVER_PROGRAM);
}

void BM_RequestWhileLoginsAreGuessed(benchmark::State& state)
{
    RaiseOpenFileLimit();
    const auto logins = static_cast<int>(state.range(0));
    const auto existing = static_cast<int>(state.range(1));
    const bool refusedOnly = state.range(2) != 0;
    const auto addresses = static_cast<int>(state.range(3));
    // Each guesser's connection, the one it closed just before and the kept one.
    TKvServerRunner server(GuessingServerProgram(), "bench-guessing", RoomForConnections(2 * logins + 1));
    if (server.Port() == 0) {
        state.SkipWithError("kvserver did not start");
        return;
    }
    if (!AddGuessedUsers(server.Folder() / "kv.dat", existing)) {
        state.SkipWithError("the guessed users cannot be stored");
        return;
    }
    std::string officeAnswer;
    if (TimeOfficeLogin(server.Port(), officeAnswer) < 0) {
        const std::string why = "the office's user cannot log in: " + officeAnswer;
        state.SkipWithError(why.c_str());
        return;
    }
    // The answer to a checked wrong password: the first wrong one of a fresh server is checked.
    TRawConnection first(server.Port());
    first.Send(GuessForm("nobody", "first"));
    const std::string checkedAnswer = first.ReadReply(60s).Body;
    std::atomic<long> checks = 0;
    std::unique_ptr<BenchSupport::TLoopbackGuessers> guessers;
    if (logins > 0) {
        guessers = std::make_unique<BenchSupport::TLoopbackGuessers>(
            server.Port(), logins,
            [existing](int guesser, long turn) {
                return GuessForm(GuessedLogin(guesser, existing), "guess" + std::to_string(turn));
            },
            [&](int, std::string_view body) {
                if (body == checkedAnswer) {
                    ++checks;
                }
            },
            4, addresses);
    }
    // The fresh server's first wrong password counts towards the cap too.
    const long capped = Velmoserver::TLoginThrottle::TPolicy{}.MaxFailuresPerAddress - 1;
    const auto capDue = std::chrono::steady_clock::now() + 60s;
    while (refusedOnly && guessers && checks < capped && std::chrono::steady_clock::now() < capDue) {
        std::this_thread::sleep_for(10ms);
    }
    if (refusedOnly && checks < capped) {
        state.SkipWithError("the address's failures did not reach their cap within 60 s");
        return;
    }
    // The others are timed once every guesser is past its free failures, as guessing goes on.
    const auto guessingDue = std::chrono::steady_clock::now() + 60s;
    while (!refusedOnly && guessers && guessers->Answers() < 4L * logins &&
           std::chrono::steady_clock::now() < guessingDue) {
        std::this_thread::sleep_for(10ms);
    }
    auto client = std::make_unique<TRawConnection>(server.Port());
    std::vector<double> times;
    long reconnects = 0;
    const auto started = std::chrono::steady_clock::now();
    const long answeredBefore = guessers ? guessers->Answers() : 0;
    const long checkedBefore = checks;
    for (auto _ : state) {
        const auto sent = std::chrono::steady_clock::now();
        const std::string request = FormPost(TestSupport::ActionForm(Protocol::ActionLogout));
        client->Send(request);
        THttpReply reply = client->ReadReply(60s);
        // While the guessers fill 127.0.0.1's share the server may close this connection between
        // requests as its address's oldest idle one; a client connects again, as any HTTP client
        // does when a kept connection ends before the reply's first byte.
        if (reply.Head.empty() && client->ClosedWithin(100ms)) {
            ++reconnects;
            client = std::make_unique<TRawConnection>(server.Port());
            client->Send(request);
            reply = client->ReadReply(60s);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        if (reply.Body != LogoutReply) {
            state.SkipWithError("no reply within 60 s");
            break;
        }
        times.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const long answered = guessers ? guessers->Answers() - answeredBefore : 0;
    const long failed = guessers ? guessers->Failures() : 0;
    const long checked = checks - checkedBefore;
    const double userLogin = TimeOfficeLogin(server.Port(), officeAnswer);
    guessers.reset();
    if (userLogin < 0) {
        const std::string why = "the office's user was refused while logins were guessed: " +
                                (officeAnswer.empty() ? std::string("no answer") : officeAnswer);
        state.SkipWithError(why.c_str());
    }
    state.counters["p50_ms"] = BenchSupport::Percentile(times, 0.5) * 1000;
    state.counters["p99_ms"] = BenchSupport::Percentile(times, 0.99) * 1000;
    state.counters["slowest_ms"] = BenchSupport::Percentile(times, 1.0) * 1000;
    state.counters["reconnects"] = static_cast<double>(reconnects);
    state.counters["guesses_per_s"] = static_cast<double>(answered) / elapsed;
    state.counters["checks_per_s"] = static_cast<double>(checked) / elapsed;
    state.counters["user_login_ms"] = userLogin;
    state.counters["guess_failures"] = static_cast<double>(failed);
}
// The idle server first, then 200 guessed logins (8 in the smoke run) from 127.0.0.1: none of them,
// then 20 (2) of users that exist; then the floor, 200 guesses refused unchecked; last the same
// guesses as the first two, each guesser at an address of its own.
BENCHMARK(BM_RequestWhileLoginsAreGuessed)
    ->ArgNames({"guessers", "existing", "refused_only", "addresses"})
    ->Args({0, 0, 0, 1})
    ->Args({BenchSize::Pick<std::int64_t>(200, 8), 0, 0, 1})
    ->Args({BenchSize::Pick<std::int64_t>(200, 8), BenchSize::Pick<std::int64_t>(20, 2), 0, 1})
    ->Args({BenchSize::Pick<std::int64_t>(200, 8), 0, 1, 1})
    ->Args({BenchSize::Pick<std::int64_t>(200, 8), 0, 0, BenchSize::Pick<std::int64_t>(200, 8)})
    ->Args({BenchSize::Pick<std::int64_t>(200, 8), BenchSize::Pick<std::int64_t>(20, 2), 0,
            BenchSize::Pick<std::int64_t>(200, 8)})
    ->Iterations(BenchSize::Pick<std::int64_t>(20000, 20))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
