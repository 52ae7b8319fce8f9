// Fetch: the outcome lands in a slot shared with the client's callback, apart from the sequence.
#include "ads/Fetch.h"

#include <memory>
#include <optional>

qb::Sequence fetch(qb::HttpClient& client, qb::HttpRequest request, qb::HttpOutcome& outcome) {
    auto slot = std::make_shared<std::optional<qb::HttpOutcome>>();
    client.send(std::move(request), [slot](const qb::HttpOutcome& result) { *slot = result; });
    auto arrived = [slot] { return slot->has_value(); };
    co_await qb::waitUntil(arrived);
    outcome = std::move(**slot);
}
