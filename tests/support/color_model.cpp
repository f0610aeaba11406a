/*
 * Follows the colour commands of a job and keeps the pixel coding, palettes and current colours
 * that result. Run passes on each token in stream order; Configure replaces the active coding,
 * Assign changes its palette, and SelectPalette swaps it with a stored one. The stored entries
 * hold the bit depth along with the colours, so selecting a palette can change how later pixels
 * are read.
 */
#include "support/color_model.h"

#include <utility>

#include "support/stream_scanner.h"

namespace pcl5c::test::reader {
namespace {

constexpr unsigned kDirectByPixel = 3;
constexpr int kCopyPalette = 6;

std::vector<std::uint32_t> DefaultPalette(unsigned bits) {
    if (bits == 1) return {0xFFFFFF, 0x000000};
    if (bits == 2) return {0x000000, 0xFF0000, 0x00FF00, 0xFFFFFF};
    // The eight colours are padded with black: 4 bits give 16 entries, of which the last eight are
    // 0x000000.
    std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00,
                                          0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // Direct colour gives no index size; its palette serves the foreground colour and the pens.
    palette.resize(bits == 0 ? 256 : std::size_t{1} << bits);
    return palette;
}

std::uint32_t Primary(double value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0, 255.0)); }

}  // namespace

void ColorModel::Run(const Token& token) {
    const std::string& name = token.name;
    const std::vector<double>& given = token.parameters;
    if (name == "*vW") Configure(token.data);
    if (name == "*vA") red_ = token.value;
    if (name == "*vB") green_ = token.value;
    if (name == "*vC") blue_ = token.value;
    if (name == "*vI") {
        // The three primaries are used up by the assignment, so one that is not sent again counts
        // as 0 next time.
        Assign(token.value, std::exchange(red_, 0), std::exchange(green_, 0), std::exchange(blue_, 0));
    }
    // The colour itself is kept here, so later palette changes leave the foreground alone. The pen
    // keeps only its index and is looked up on demand.
    if (name == "*vS") foreground_ = Entry(token.value);
    if (name == "&pI") control_id_ = ToInt(token.value);
    if (name == "&pC" && token.value == kCopyPalette) stored_[control_id_] = active_;
    if (name == "&pS") SelectPalette(ToInt(token.value));
    if (name == "SP") pen_ = given.empty() ? 0 : given[0];
    if (name == "PC" && given.size() == 4) Assign(given[0], given[1], given[2], given[3]);
}

void ColorModel::Configure(std::string_view data) {
    Require(data.size() >= 6, "image configuration: too short");
    const unsigned encoding = ByteAt(data, 1);
    const unsigned bits = ByteAt(data, 2);
    if (encoding == kDirectByPixel) {
        Require(bits <= 8 && data.substr(3, 3) == "\x08\x08\x08", "image configuration: wrong bit counts");
    } else {
        Require(encoding == 1 || (encoding == 0 && bits == 1), "image configuration: not coded by pixel");
        Require(bits == 1 || bits == 2 || bits == 4 || bits == 8, "image configuration: wrong bit counts");
    }
    // Direct colour has 24 bits per pixel whatever its index size; that size only sets the length
    // of the palette.
    active_ = {encoding == kDirectByPixel ? 24 : static_cast<int>(bits), DefaultPalette(bits)};
}

void ColorModel::Assign(double index, double red, double green, double blue) {
    // The range is tested before the cast, since a negative double has no valid unsigned value. An
    // index outside the palette is ignored.
    if (index < 0 || index >= static_cast<double>(active_.palette.size())) return;
    active_.palette[static_cast<std::size_t>(index)] =
        Primary(red) << 16 | Primary(green) << 8 | Primary(blue);
}

void ColorModel::SelectPalette(int id) {
    if (id == active_id_ || !stored_.contains(id)) return;
    // Changes to the active palette are saved under its old id before the switch; otherwise they
    // would be lost. An unknown id never gets this far.
    stored_[std::exchange(active_id_, id)] = active_;
    active_ = stored_[id];
}

std::uint32_t ColorModel::Entry(double index) const {
    // An index past the end wraps round: 17 in a palette of 16 entries gives entry 1.
    return active_.palette[static_cast<std::uint32_t>(ToInt(index)) % active_.palette.size()];
}

}  // namespace pcl5c::test::reader
