// Misbehaviour: per-path faults the server is told to produce (status, delay, body, cut).
#pragma once

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace qb::adserver {

// Rules come as JSON objects, one or an array of them:
//   {"path": "/kovd/AppManage/Appmanageapi/api.php", "status": 500}
//   {"path": "*", "delay": 2.5}          every endpoint waits 2.5 s before answering
//   {"path": "...", "body": "{oops"}      the body is replaced (status 200 unless given)
//   {"path": "...", "cut": true}          half the body is sent, then the connection is closed
//   {"path": "..."}                       that path behaves again
//   {"reset": true}                       every path behaves again
// Keys may be combined; a rule for a path replaces the earlier one. Thread-safe.
class Misbehaviour {
  public:
    struct Rule {
        std::optional<int> status;
        double delaySeconds = 0;
        std::optional<std::string> body;
        bool cut = false;
    };

    // Throws std::invalid_argument with a plain message on a malformed rule; nothing is applied
    // then.
    void apply(const nlohmann::json& rules);
    // The rule for the path, else the "*" rule, else none.
    std::optional<Rule> find(const std::string& path) const;
    nlohmann::json toJson() const;

  private:
    static Rule parse(const nlohmann::json& rule);

    mutable std::mutex mutex_;
    std::map<std::string, Rule> rules_;
};

}  // namespace qb::adserver
