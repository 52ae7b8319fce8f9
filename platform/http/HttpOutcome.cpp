// HttpOutcome: names of the outcome kinds, as the trace writes them.
#include "platform/http/HttpOutcome.h"

namespace qb {

const char* HttpOutcome::kindName(Kind kind) {
    switch (kind) {
        case Kind::Success:
            return "Success";
        case Kind::ConnectionError:
            return "ConnectionError";
        case Kind::ProtocolError:
            return "ProtocolError";
        case Kind::DataProcessingError:
            return "DataProcessingError";
    }
    return "?";
}

}  // namespace qb
