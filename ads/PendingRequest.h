// PendingRequest: an HTTP request that a timed sequence waits on; the outcome lives apart from the
// component, so a component destroyed meanwhile is never called back.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/http/HttpClient.h"

class PendingRequest {
  public:
    // Sends the request at once.
    PendingRequest(qb::HttpClient& client, qb::HttpRequest request);

    // For `auto arrived = pending.arrived(); co_await qb::waitUntil(arrived);`.
    std::function<bool()> arrived() const;
    // Only once arrived.
    const qb::HttpOutcome& outcome() const { return **outcome_; }

  private:
    std::shared_ptr<std::optional<qb::HttpOutcome>> outcome_;
};
