// Misbehaviour: reading, storing and matching the rules.
#include "tools/adserver/server/Misbehaviour.h"

#include <stdexcept>

namespace qb::adserver {

// Keeps a map from request path to fault rule, filled from JSON and looked up by path. apply runs
// each rule through parse, edits a copy of the map and moves it into place at the end, so a throw
// on the way leaves the old rules standing. One mutex guards the map, and find and toJson return
// copies, so no caller holds a reference into it. parse checks the path but does not store it, as
// apply uses it as the map key.
Misbehaviour::Rule Misbehaviour::parse(const nlohmann::json& j) {
    Rule rule;
    for (const auto& [key, value] : j.items()) {
        if (key == "path") {
            if (!value.is_string() || value.get<std::string>().empty())
                throw std::invalid_argument("path must be a non-empty string");
        } else if (key == "status") {
            // The type test comes first because get<int> on a string would throw the JSON
            // library's own error, not invalid_argument. A value written as 500.0 is refused too.
            if (!value.is_number_integer() || value.get<int>() < 100 || value.get<int>() > 599)
                throw std::invalid_argument("status must be an HTTP status, 100 to 599");
            rule.status = value.get<int>();
        } else if (key == "delay") {
            if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 3600)
                throw std::invalid_argument("delay must be 0 to 3600 seconds");
            rule.delaySeconds = value.get<double>();
        } else if (key == "body") {
            if (!value.is_string()) throw std::invalid_argument("body must be a string");
            rule.body = value.get<std::string>();
        } else if (key == "cut") {
            if (!value.is_boolean()) throw std::invalid_argument("cut must be true or false");
            rule.cut = value.get<bool>();
        } else {
            throw std::invalid_argument("unknown key " + key);
        }
    }
    return rule;
}

void Misbehaviour::apply(const nlohmann::json& rules) {
    const nlohmann::json list = rules.is_array() ? rules : nlohmann::json::array({rules});
    // Held from the copy to the final move, so two simultaneous calls cannot overwrite each
    // other's changes.
    std::lock_guard lock(mutex_);
    std::map<std::string, Rule> next = rules_;  // all or nothing: applied once every rule parsed
    for (const auto& j : list) {
        if (!j.is_object()) throw std::invalid_argument("a rule must be a JSON object");
        if (j.contains("reset")) {
            if (j.size() != 1 || j["reset"] != true)
                throw std::invalid_argument("reset stands alone, as {\"reset\": true}");
            // Empties only the copy, and rules later in the same list still count: a reset
            // followed by a "*" delay leaves just that delay.
            next.clear();
            continue;
        }
        if (!j.contains("path")) throw std::invalid_argument("a rule needs a path");
        const Rule rule = parse(j);
        const std::string path = j["path"];
        // A path alone removes its rule, and does nothing if there is none. {"path": "/a",
        // "delay": 0} has two keys, so it is stored and keeps "/a" out of reach of the "*" rule.
        if (j.size() == 1)
            next.erase(path);
        else
            next[path] = rule;
    }
    rules_ = std::move(next);
}

std::optional<Misbehaviour::Rule> Misbehaviour::find(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = rules_.find(path);
    // The two rules are not merged: with status 500 on the path and a 2.5 s delay on "*", the
    // result has no delay.
    if (it == rules_.end()) it = rules_.find("*");
    if (it == rules_.end()) return std::nullopt;
    return it->second;
}

nlohmann::json Misbehaviour::toJson() const {
    std::lock_guard lock(mutex_);
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [path, rule] : rules_) {
        nlohmann::json j = {{"path", path}};
        if (rule.status) j["status"] = *rule.status;
        if (rule.delaySeconds > 0) j["delay"] = rule.delaySeconds;
        if (rule.body) j["body"] = *rule.body;
        if (rule.cut) j["cut"] = true;
        out.push_back(std::move(j));
    }
    return out;
}

}  // namespace qb::adserver
