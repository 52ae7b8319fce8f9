// CurlHttpClient: the HTTP client on libcurl: one worker thread driving a curl multi handle.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/HttpClient.h"
#include "platform/http/HttpLimits.h"

namespace qb {

class Log;

class CurlHttpClient final : public HttpClient {
  public:
    // The CA files are read whole; a PEM bundle is a few hundred KiB, so a larger file (or a
    // device that never ends) is refused.
    static constexpr std::size_t kMaxCaFileBytes = std::size_t{1} << 20;  // 1 MiB

    struct Config {
        HttpLimits limits;
        // A PEM file trusted on top of the system certificates (the development server's CA);
        // empty: the system certificates only. Certificates are always verified.
        std::string extraCaFile;
    };

    // log receives one line when the extra CA file cannot be read or is over kMaxCaFileBytes
    // (the system certificates are then used alone); it must outlive the client. A form (which
    // carries the access code) follows redirects only within its own scheme, host and port; any
    // other redirect of a form ends in a protocol error.
    CurlHttpClient(Config config, Log& log);
    // Stops the worker and joins it; transfers still running are abandoned and their callbacks
    // never run.
    ~CurlHttpClient() override;

    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void deliverCompleted() override;
    std::size_t pendingCount() const override { return pending_; }

  private:
    struct Transfer;

    void start(HttpRequest request, Callback onOutcome) override;
    void run();
    void begin(Transfer& transfer);
    static void settle(Transfer& transfer, int curlResult);  // fills the outcome
    static std::string loadCaBundle(const std::string& extraCaFile, Log& log);

    const HttpLimits limits_;
    const std::string caBundle_;  // system bundle + extra CA (PEM); empty: curl's own default
    void* multi_;                 // CURLM, touched only by the worker once it runs

    std::mutex mutex_;                                 // guards the three members below
    std::vector<std::unique_ptr<Transfer>> queued_;    // sent, not yet taken by the worker
    std::vector<std::unique_ptr<Transfer>> finished_;  // outcome known, waiting for delivery
    bool stopping_ = false;

    std::size_t pending_ = 0;  // main thread only
    std::thread worker_;
};

}  // namespace qb
