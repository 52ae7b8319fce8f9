// HttpRequest: what to fetch: method, address, the ordered form fields, the body kind and limits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/http/HttpLimits.h"

namespace qb {

class HttpRequest {
  public:
    enum class Method { Get, Post };
    // Image bodies are delivered as the encoded bytes under the image cap; the render device
    // decodes them (createTextureFromImageData) and the caller makes the sprite (pivot at the
    // centre, 100 pixels per unit).
    enum class Kind { Text, Image };

    struct Field {
        std::string name, value;
    };

    // A form POST; the fields are sent in this order, names and values percent-encoded.
    static HttpRequest postForm(std::string url, std::vector<Field> fields);
    static HttpRequest getText(std::string url);
    static HttpRequest getImage(std::string url);

    Method method = Method::Get;
    std::string url;
    std::vector<Field> form;
    Kind kind = Kind::Text;
    std::optional<HttpLimits> limits;  // unset: the client's limits (from the build settings)

    // The body cap of this request's kind under the given limits.
    std::size_t maxBodyBytes(const HttpLimits& clientLimits) const;
    const char* methodName() const { return method == Method::Post ? "POST" : "GET"; }
};

}  // namespace qb
