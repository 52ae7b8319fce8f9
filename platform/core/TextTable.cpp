// TextTable: parsing of the tab-separated text file.
#include "platform/core/TextTable.h"

#include <stdexcept>

#include "platform/base/FileBytes.h"

namespace qb {

namespace {

// Reads a tab-separated table into column names, keys in file order and a map from key to cells.
// load fetches the bytes and passes them to parse, which takes one line at a time: it skips notes,
// checks the encoding, splits at tabs, uses the first remaining line as the header and stores the
// others as rows. Cells are unescaped after the split, so an escaped tab cannot start a new cell.
// An error throws, and no partly filled table is returned.
std::vector<std::string> splitTabs(std::string_view line) {
    std::vector<std::string> cells;
    while (true) {
        const size_t tab = line.find('\t');
        cells.emplace_back(line.substr(0, tab));
        // The rest after the last tab is a cell too, even when empty: "a", tab, "b", tab gives
        // "a", "b" and "".
        if (tab == std::string_view::npos) return cells;
        line.remove_prefix(tab + 1);
    }
}

std::string unescape(const std::string& cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        // A backslash at the very end of a cell has nothing to escape and is kept.
        if (cell[i] != '\\' || i + 1 == cell.size()) {
            out += cell[i];
            continue;
        }
        // Both characters are consumed together, so two backslashes followed by n give one
        // backslash and the letter n, not a line break.
        const char next = cell[++i];
        if (next == 'n')
            out += '\n';
        else if (next == 't')
            out += '\t';
        else if (next == '\\')
            out += '\\';
        else
            out += {'\\', next};  // not an escape: kept as written
    }
    return out;
}

// Where the first byte sequence that is not UTF-8 starts, or npos. Overlong forms, surrogates and
// code points past U+10FFFF are not UTF-8 either.
size_t invalidUtf8At(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range its second byte must be in.
        size_t length = 0;
        // The usual range of a continuation byte; some lead bytes below narrow it for the second
        // byte.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // overlong below U+0800
            if (lead == 0xED) high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // overlong below U+10000
            if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
        } else {
            // Reached by a stray continuation byte (0x80 to 0xBF), by 0xC0 and 0xC1, which could
            // start only overlong forms, and by 0xF5 and above.
            return i;
        }
        // The sequence is cut off by the end of the text; testing this first keeps the loop below
        // within bounds.
        if (text.size() - i < length) return i;
        for (size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            // The narrowed range applies to the second byte alone. ED A0 80 fails here because A0
            // is above 9F, while ED 9F BF passes.
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return i;
        }
        i += length;
    }
    return std::string_view::npos;
}

}  // namespace

TextTable TextTable::parse(std::string_view content, const std::string& fileName) {
    // Left in place, the mark would keep a '#' or an empty first line from being recognised.
    if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);  // spreadsheet BOM
    TextTable table;
    int lineNumber = 0;
    // Captures lineNumber by reference, so the message names the line being read when it is
    // called.
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(fileName + ":" + std::to_string(lineNumber) + ": " + what);
    };
    while (!content.empty()) {
        const size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        // The last line may lack a newline. end is then npos, and end + 1 would wrap to 0, so the
        // line would never be consumed.
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        ++lineNumber;
        // Done before the empty test, so that a blank line with a Windows line ending counts as
        // blank.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with('#')) continue;
        // The game shows and writes these texts as UTF-8: other bytes are a file saved in another
        // encoding.
        if (const size_t bad = invalidUtf8At(line); bad != std::string_view::npos)
            fail("not valid UTF-8 at byte " + std::to_string(bad + 1));
        std::vector<std::string> cells = splitTabs(line);
        // The header is the first line that is neither blank nor a note. Its first cell is
        // dropped, and the names are stored without unescaping.
        if (table.columns_.empty() && table.keys_.empty()) {
            if (cells.size() < 2)
                fail("the first line names the columns: key, then one per column");
            table.columns_.assign(cells.begin() + 1, cells.end());
            continue;
        }
        const std::string key = cells.front();
        if (key.empty()) fail("a row without a key");
        // With two columns a row may have up to three cells: the key and two texts.
        if (cells.size() > table.columns_.size() + 1)
            fail("row " + key + " has more cells than there are columns (a stray tab?)");
        if (table.rows_.contains(key)) fail("row " + key + " appears twice");
        std::vector<std::string> row;
        for (size_t i = 1; i < cells.size(); ++i) row.push_back(unescape(cells[i]));
        // Pads a short row with empty strings, so a stored row has one cell per column and can be
        // indexed by column.
        row.resize(table.columns_.size());
        table.keys_.push_back(key);
        table.rows_.emplace(key, std::move(row));
    }
    // An empty file, or one with nothing but notes, ends up here.
    if (table.columns_.empty()) fail("no column names");
    return table;
}

TextTable TextTable::load(const std::filesystem::path& file) {
    std::string content;
    switch (readFileBytes(file.string(), kMaxInputFileBytes, content)) {
        case FileRead::Ok:
            return parse(content, file.string());
        case FileRead::Missing:
            throw std::runtime_error(file.string() + ": cannot open the text table");
        // Leaves the switch for the size error below.
        case FileRead::TooLarge:
            break;
    }
    throw std::runtime_error(file.string() + ": larger than " + std::to_string(kMaxInputFileBytes) +
                             " bytes");
}

const std::vector<std::string>* TextTable::row(std::string_view key) const {
    // The map is keyed by std::string, so the view is copied for the lookup. The returned pointer
    // refers into this table and must not outlive it.
    auto it = rows_.find(std::string(key));
    return it == rows_.end() ? nullptr : &it->second;
}

}  // namespace qb
