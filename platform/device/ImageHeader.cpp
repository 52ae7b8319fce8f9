// ImageHeader: PNG IHDR, JPEG start-of-frame and the SVG root element's size attributes.
#include "platform/device/ImageHeader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>

namespace qb {

namespace {

// SVG files keep the root element near the start; the rasteriser's own sniffing looks as far.
constexpr size_t kHeaderBytes = 4096;

// Each step moves the value up one byte and adds the next, so the bytes 00 00 04 38 give 1080. The
// cast to uint8_t keeps a byte of 0x80 or more from sign-extending over the higher bits. Bounds
// are not checked here: the caller must know that at + count lies within bytes.
uint32_t bigEndian(std::string_view bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// A length in pixels at 96 dpi; percentages and font-relative units have no size of their own.
std::optional<float> svgLength(std::string_view text) {
    // from_chars does not skip leading spaces itself.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    float number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A zero or negative length counts as no length, so parseSvg falls back to the viewBox for
    // that side.
    if (error != std::errc() || number <= 0) return std::nullopt;
    // end is the first character that is not part of the number: "12.5mm" leaves "mm" and gives
    // 12.5 * 96 / 25.4, about 47.2 pixels.
    const std::string_view unit(end, text.data() + text.size() - end);
    static const std::map<std::string_view, float> pixelsPerUnit = {
        {"", 1.0f},           {"px", 1.0f},          {"pt", 96.0f / 72.0f},
        {"pc", 96.0f / 6.0f}, {"mm", 96.0f / 25.4f}, {"cm", 96.0f / 2.54f},
        {"in", 96.0f}};
    // Cutting at the first space lets "10px " match "px"; a unit outside the table, such as "%",
    // yields nullopt.
    const auto found = pixelsPerUnit.find(unit.substr(0, unit.find_first_of(" \t\r\n")));
    if (found == pixelsPerUnit.end()) return std::nullopt;
    return number * found->second;
}

// Finds each '=' and works outwards: back to the name before it, forward to the quoted value after
// it. Text that breaks off inside a value ends the scan with the pairs found so far.
std::map<std::string, std::string> attributes(std::string_view tag) {
    std::map<std::string, std::string> result;
    size_t at = 0;
    while (true) {
        const size_t equals = tag.find('=', at);
        if (equals == std::string_view::npos) break;
        size_t nameEnd = equals;
        // Stopping at `at` keeps the walk back from running into the previous attribute's value.
        while (nameEnd > at && std::isspace(static_cast<unsigned char>(tag[nameEnd - 1])))
            --nameEnd;
        size_t nameStart = nameEnd;
        while (nameStart > at && !std::isspace(static_cast<unsigned char>(tag[nameStart - 1])))
            --nameStart;
        const size_t open = tag.find_first_of("\"'", equals);
        if (open == std::string_view::npos) break;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const size_t close = tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) break;
        // emplace keeps the first value when a name is repeated.
        result.emplace(tag.substr(nameStart, nameEnd - nameStart),
                       tag.substr(open + 1, close - open - 1));
        // Going on after the closing quote means an '=' inside a value is not taken for another
        // attribute.
        at = close + 1;
    }
    return result;
}

}  // namespace

std::optional<PixelSize> ImageHeader::read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes(kHeaderBytes, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer leaves zeros at its end; they are cut off here.
    bytes.resize(static_cast<size_t>(file.gcount()));
    // A JPEG's frame header can sit behind a large EXIF block: read on when it is not in the first
    // bytes.
    if (auto size = parse(bytes)) return size;
    if (bytes.size() < 2 || static_cast<uint8_t>(bytes[0]) != 0xFF) return std::nullopt;
    // A short first read sets the stream's end and fail flags, and seekg would fail while the fail
    // flag is set.
    file.clear();
    file.seekg(0);
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return parseJpeg(bytes);
}

// The leading signature picks the parser, and whatever is neither PNG nor JPEG is searched for an
// SVG root. The cut to kHeaderBytes matters to callers that pass a whole image from memory.
std::optional<PixelSize> ImageHeader::parse(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return parsePng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return parseJpeg(bytes);
    return parseSvg(bytes.substr(0, kHeaderBytes));
}

std::optional<PixelSize> ImageHeader::parsePng(std::string_view bytes) {
    // 24 bytes cover the 8-byte signature, the chunk's length and type, and the width and height
    // at offsets 16 and 20.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return PixelSize{static_cast<int>(bigEndian(bytes, 16, 4)),
                     static_cast<int>(bigEndian(bytes, 20, 4))};
}

// Walks from segment to segment, starting after the two-byte start marker, until a frame header
// appears. That header stores the height at offset 5 and the width at offset 7. nullopt also means
// that the bytes ended before a frame header was reached, which is what makes read() load the
// whole file.
std::optional<PixelSize> ImageHeader::parseJpeg(std::string_view bytes) {
    size_t at = 2;
    // The furthest byte read below is at + 8, so this bound covers every access in the loop.
    while (at + 9 < bytes.size()) {
        if (static_cast<uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
        const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // Start-of-frame markers C0..CF, except C4 (Huffman tables), C8 (reserved), CC
        // (arithmetic).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return PixelSize{static_cast<int>(bigEndian(bytes, at + 7, 2)),
                             static_cast<int>(bigEndian(bytes, at + 5, 2))};
        // The length counts its own two bytes but not the two of the marker: a segment at 2 with
        // length 16 leads to 20.
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

std::optional<PixelSize> ImageHeader::parseSvg(std::string_view bytes) {
    const size_t start = bytes.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const size_t end = bytes.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    auto attrs = attributes(bytes.substr(start + 4, end - start - 4));

    std::optional<float> viewWidth, viewHeight;
    if (auto viewBox = attrs.find("viewBox"); viewBox != attrs.end()) {
        float box[4] = {};
        const char* at = viewBox->second.data();
        const char* last = at + viewBox->second.size();
        // On text that is not a number from_chars leaves the value at 0 and does not advance, so a
        // malformed or short viewBox fails the size test below.
        for (float& value : box) {
            while (at < last && (std::isspace(static_cast<unsigned char>(*at)) || *at == ',')) ++at;
            at = std::from_chars(at, last, value).ptr;
        }
        if (box[2] > 0 && box[3] > 0) viewWidth = box[2], viewHeight = box[3];
    }
    // Each side falls back separately: width="100" with viewBox="0 0 50 25" gives 100 x 25.
    const auto width = attrs.contains("width") ? svgLength(attrs["width"]) : std::nullopt;
    const auto height = attrs.contains("height") ? svgLength(attrs["height"]) : std::nullopt;
    const auto w = width ? width : viewWidth;
    const auto h = height ? height : viewHeight;
    if (!w || !h) return std::nullopt;
    return PixelSize{static_cast<int>(std::ceil(*w)), static_cast<int>(std::ceil(*h))};
}

}  // namespace qb
