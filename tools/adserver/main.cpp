// qimbrel-adserver: the development ad-management server; stops cleanly on SIGINT or SIGTERM.
#include <csignal>
#include <iostream>
#include <thread>

#include "tools/adserver/server/AdServer.h"

int main(int argc, char** argv) {
    using namespace qb::adserver;
    AdServerOptions options;
    try {
        options = AdServerOptions::parse(argc, argv);
    } catch (const OptionsError& e) {
        std::cerr << "qimbrel-adserver: " << e.what() << '\n' << AdServerOptions::usage();
        return 2;
    }
    if (options.help) {
        std::cout << AdServerOptions::usage();
        return 0;
    }
    // The signals are taken by a thread of their own, which may call stop() safely.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        AdServer server(options);
        server.bind();
        std::cout << "qimbrel-adserver: serving " << options.dataDir << " at " << server.baseUrl()
                  << std::endl;
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&signals, &signal);
            server.stop();
        });
        server.run();
        // run() also ends when the listening socket fails; wake the stopper then.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    } catch (const std::exception& e) {
        std::cerr << "qimbrel-adserver: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
