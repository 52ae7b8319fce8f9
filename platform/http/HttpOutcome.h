// HttpOutcome: how a request ended, its HTTP status, error text and body.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace qb {

struct HttpOutcome {
    enum class Kind {
        Success,
        ConnectionError,      // no answer: refused, unresolved, timed out, cut, bad certificate
        ProtocolError,        // the server answered with an HTTP error status (400 and up),
                              // or redirected a form to another server
        DataProcessingError,  // the answer could not be taken: over the size cap, bad encoding
    };

    Kind kind = Kind::ConnectionError;
    long status = 0;    // the last HTTP status received; 0 when none arrived
    std::string error;  // empty on success; curl's message or the status line
                        // ("HTTP/1.1 500 Internal Server Error")
    std::string body;   // the response bytes (text, or an encoded image); kept on a protocol error

    bool ok() const { return kind == Kind::Success; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
    static const char* kindName(Kind kind);
};

}  // namespace qb
