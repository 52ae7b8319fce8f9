// TextTable: texts a translator edits, one row per text and one column per language, from a
// tab-separated file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qb {

// File format (UTF-8): the first line names the columns, "key" and then one name per column;
// every other line is a key followed by one cell per column, separated by tabs. Blank lines and
// lines starting with '#' are notes for the translator. In a cell, "\n" is a line break, "\t" a
// tab and "\\" a backslash. A row with fewer cells than columns has the rest empty.
class TextTable {
  public:
    // Both throw std::runtime_error naming the file and line: a missing file, a row with more
    // cells than columns, a repeated or empty key, bytes that are not UTF-8.
    static TextTable parse(std::string_view content, const std::string& fileName);
    static TextTable load(const std::filesystem::path& file);

    const std::vector<std::string>& columns() const { return columns_; }
    const std::vector<std::string>& keys() const { return keys_; }  // in file order
    // The row's cells, one per column; null when there is no such row.
    const std::vector<std::string>* row(std::string_view key) const;

  private:
    std::vector<std::string> columns_;
    std::vector<std::string> keys_;
    std::unordered_map<std::string, std::vector<std::string>> rows_;
};

}  // namespace qb
