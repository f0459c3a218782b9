/*
 * Runs the account service from the command line: it reads accounts and options, starts the
 * server, prints its address and waits for SIGINT or SIGTERM. The service is declared before the
 * server, so it is destroyed after it and outlives the handlers that point to it.
 */
#include <signal.h>

#include "account_service/account_service.h"
#include "engine/core/system/command_line.h"
#include "engine/core/text.h"

using namespace atlas;

namespace {

// The limit itself is allowed: as a port, 65535 passes, while 65536, -1 and text that is no number
// throw.
int Number(const std::string& text, const char* what, int most) {
    const std::optional<int> number = engine::ParseInt(text);
    if (number && *number >= 0 && *number <= most) return *number;
    throw std::runtime_error(fmt::format("\"{}\" is no {}", text, what));
}

}  // namespace

int main(int argc, char** argv) {
    std::string port = "8470", token_seconds = std::to_string(AccountService::kTokenSeconds);
    std::vector<std::string> written;
    engine::CommandLine line(
        "atlas-account-service",
        "A stand-in for the account service, reachable from this machine only.");
    line.Option("--port", port, "PORT", "8470 unless given; 0 takes any free one");
    line.Option("--token-seconds", token_seconds, "SECONDS", "How long a sign-in lasts; an hour");
    line.Rest("accounts", written, "Each as PHONE:NAME:PASSWORD");
    return line.Run(argc, argv, [&] {
        if (written.empty()) throw std::runtime_error("give an account, as PHONE:NAME:PASSWORD");
        std::vector<AccountService::Account> accounts;
        accounts.reserve(written.size());
        for (const auto& text : written) accounts.push_back(AccountService::Account::Parse(text));
        AccountService service(accounts, Number(token_seconds, "number of seconds", INT_MAX));

        // Blocked before the server's threads begin, so that it is this one that gets them.
        sigset_t ending;
        sigemptyset(&ending);
        sigaddset(&ending, SIGINT);
        sigaddset(&ending, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &ending, nullptr);

        const LoopbackServer server(std::bind_front(&AccountService::Answer, &service),
                                    Number(port, "port", UINT16_MAX));
        fmt::print("{}{}\n", server.Url(), AccountService::kPrefix);
        // Output to a pipe is buffered, so without this a waiting script would not see the
        // address, nor the port chosen for 0.
        std::fflush(stdout);
        int signal = 0;
        // Returning from here, instead of dying from the signal, lets the server's destructor run.
        sigwait(&ending, &signal);
        return 0;
    });
}
