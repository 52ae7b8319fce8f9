// PendingRequest: the client's callback fills the shared outcome.
#include "ads/PendingRequest.h"

// The client's callback and the functions from arrived() each share ownership of one optional,
// empty until the answer comes, so either may outlive this object.
PendingRequest::PendingRequest(qb::HttpClient& client, qb::HttpRequest request)
    : outcome_(std::make_shared<std::optional<qb::HttpOutcome>>()) {
    client.send(std::move(request),
                [outcome = outcome_](const qb::HttpOutcome& result) { *outcome = result; });
}

std::function<bool()> PendingRequest::arrived() const {
    return [outcome = outcome_] { return outcome->has_value(); };
}
