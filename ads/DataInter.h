// DataInter: fetches the list of the maker's other games from the second server; nothing in the
// game reads it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/TextRecord.h"
#include "platform/render/Image.h"

class DataInter : public qb::Component {
  public:
    struct Inter {
        std::string id, package, name, description, logo, banner, redirect;

        template <class Fn>
        static void forEachField(Fn&& fn) {
            fn("id", &Inter::id), fn("package", &Inter::package), fn("name", &Inter::name);
            fn("description", &Inter::description), fn("logo", &Inter::logo);
            fn("banner", &Inter::banner), fn("redirect", &Inter::redirect);
        }
    };
    // The response: {"inter": [Inter, ...]}.
    struct Root {
        std::vector<Inter> inter;
    };

    qb::Image* img = nullptr;  // unused
    bool isDataAvaialble = false;
    std::vector<Inter> data;  // empty until a fetch succeeds

    static void describe(qb::FieldList<DataInter>& f);
    // The response as a Root: an object whose inter, when present, is a list of Inter records.
    // Anything else gives nothing and, in why, the reason.
    static std::optional<Root> parseRoot(const std::string& text, std::string& why);

    // POST /yarvel/Appmanageapi/api_inter.php on the second server, with the configuration form.
    qb::Sequence load();

    void start() override { startSequence(load(), "DataInter"); }

  private:
    std::string json;  // the body of the last successful fetch
};
