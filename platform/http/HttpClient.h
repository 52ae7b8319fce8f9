// HttpClient: sends requests off the main thread and hands their outcomes back at a frame boundary.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/http/HttpOutcome.h"
#include "platform/http/HttpRequest.h"

namespace qb {

class Trace;

// Every member is called on the main thread; only the transfers themselves run elsewhere.
class HttpClient {
  public:
    using Callback = std::function<void(const HttpOutcome&)>;

    virtual ~HttpClient() = default;

    // Starts the request and returns at once. onOutcome runs later, inside deliverCompleted(),
    // never on another thread. Traces "http_request" (the form's field names, never the values)
    // and, on delivery, "http_outcome".
    void send(HttpRequest request, Callback onOutcome);

    // Called once per frame on the main thread: runs the callbacks of the requests that finished
    // since the last call, in order of completion, then releases those requests. A callback may
    // send new requests; they are delivered on a later call.
    virtual void deliverCompleted() = 0;

    // Requests sent whose callbacks have not run yet.
    virtual std::size_t pendingCount() const = 0;

    void setTrace(Trace* trace) { trace_ = trace; }

  protected:
    virtual void start(HttpRequest request, Callback onOutcome) = 0;

  private:
    Trace* trace_ = nullptr;
};

}  // namespace qb
