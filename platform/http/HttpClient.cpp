// HttpClient: the trace of every request and outcome, shared by all clients.
#include "platform/http/HttpClient.h"

#include "platform/base/Trace.h"

namespace qb {

// Wraps the caller's callback in one that traces the outcome before passing it on, then leaves the
// transfer itself to the derived client's start().
void HttpClient::send(HttpRequest request, Callback onOutcome) {
    if (trace_ && trace_->active()) {
        nlohmann::json names = nlohmann::json::array();
        for (const auto& field : request.form) names.push_back(field.name);
        trace_->event("http_request",
                      {{"method", request.methodName()}, {"url", request.url}, {"fields", names}});
    }
    // Copied before the request is moved into start(), because the outcome event still needs it.
    std::string url = request.url;
    start(std::move(request), [this, url = std::move(url),
                               onOutcome = std::move(onOutcome)](const HttpOutcome& outcome) {
        // trace_ is read at delivery, so a tracer set or cleared after send() counts.
        if (trace_)
            trace_->event("http_outcome", {{"url", url},
                                           {"kind", HttpOutcome::kindName(outcome.kind)},
                                           {"status", outcome.status}});
        onOutcome(outcome);
    });
}

}  // namespace qb
