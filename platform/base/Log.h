// Log: the game's plain-text lines, to stderr, optionally a file, and the trace. No levels.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

class Trace;

class Log {
  public:
    void openFile(const std::string& path);
    void setTrace(Trace* trace) { trace_ = trace; }
    void setQuiet(bool quiet) { quiet_ = quiet; }  // tests keep stderr clean
    // Words that must never appear in a line (the access code); they are replaced by "***".
    void addSecret(std::string secret);

    void write(std::string_view line);
    // A line for the file and the trace only: a whole fetched record, which a developer reads
    // there and which would flood the terminal.
    void detail(std::string_view line);

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;

  private:
    void emit(std::string_view line, bool terminal);

    std::ofstream file_;
    Trace* trace_ = nullptr;
    bool quiet_ = false;
    std::vector<std::string> secrets_;
    std::vector<std::string> lines_;
};

}  // namespace qb
