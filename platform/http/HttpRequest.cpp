// HttpRequest: the three request shapes the game sends.
#include "platform/http/HttpRequest.h"

namespace qb {

// Builds requests by setting only what differs from the member defaults, a text GET without limits
// of its own, and picks the body cap for a request's kind.
HttpRequest HttpRequest::postForm(std::string url, std::vector<Field> fields) {
    HttpRequest r;
    r.method = Method::Post;
    r.url = std::move(url);
    r.form = std::move(fields);
    return r;
}

HttpRequest HttpRequest::getText(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::getImage(std::string url) {
    HttpRequest r = getText(std::move(url));
    r.kind = Kind::Image;
    return r;
}

std::size_t HttpRequest::maxBodyBytes(const HttpLimits& clientLimits) const {
    // The request's own limits replace the client's as a whole, not field by field.
    const HttpLimits& l = limits ? *limits : clientLimits;
    return kind == Kind::Image ? l.maxImageBytes : l.maxTextBytes;
}

}  // namespace qb
