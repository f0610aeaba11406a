/*
 * Keeps the downloaded fonts and turns text into characters of the selected one. Run collects the
 * blocks of a character in pending_ until a token shows that no more can follow; FinishCharacter
 * then decodes them into the font. Because Run returns a shared pointer to the font that it keeps,
 * the caller sees later glyphs arrive. Print only reads this state, so the last character must be
 * finished before its text is printed.
 */
#include "support/font_model.h"

#include <utility>

#include "support/download_decoder.h"
#include "support/stream_scanner.h"

namespace pcl5c::test::reader {
namespace {

constexpr int kMaxFontId = 32767;
constexpr int kComponentCode = 0xFFFF;

}  // namespace

std::shared_ptr<const DownloadedFont> FontModel::Run(const Token& token) {
    const std::string& name = token.name;
    const int value = ToInt(token.value);
    // Has to run before the rest: FinishCharacter finds the font through font_id_, which *cD may
    // change below, and *cF may delete that font. A character code or another block may still
    // belong to the pending character.
    if (name != "*cE" && name != "(sW") FinishCharacter();

    if (name == ")sW") {
        Require(font_id_ >= 0 && font_id_ <= kMaxFontId, "a font id outside 0..32767");
        const auto font = std::make_shared<DownloadedFont>(DecodeFontHeader(token.data));
        font->id = font_id_;
        // A header for an id in use replaces the font; whoever holds the old pointer keeps the old
        // font.
        return held_[font_id_] = font;
    }
    if (name == "(sW") {
        ReceiveCharacter(token.data);
    } else if (name == "(X") {
        // An id that is not held leaves the selection as it was.
        if (Holds(value)) selected_ = value;
    } else if (name.starts_with('(')) {
        selected_.reset();  // selection by characteristics
    }
    if (name == "(sT") typeface_ = value;
    if (name == "*cD") font_id_ = value;
    if (name == "*cE") code_ = value;
    if (name == "*cF") Control(value);
    if (name == "&tP") parsing_ = value;
    if (name == "&cT") text_path_ = value;
    return nullptr;
}

void FontModel::Control(int operation) {
    // The selection is not cleared, so that Print can report text in a deleted font.
    if (operation == 0 || operation == 1) held_.clear();
    if (operation == 2) held_.erase(font_id_);
}

void FontModel::ReceiveCharacter(const std::string& block) {
    // A continuation must repeat the format byte and the character code of its first block. Its
    // own two leading bytes are dropped, so the joined data read as one block.
    if (ByteAt(block, 1) != 0) {
        Require(!pending_.empty() && pending_code_ == code_ && pending_[0] == block[0],
                "character: a continuation block that continues nothing");
        pending_.append(block, 2);
        ++pending_blocks_;
        return;
    }
    // Run does not finish a character on (sW, so a new first block has to do it here.
    FinishCharacter();
    Require(Holds(font_id_), "a character for a font that the printer does not hold");
    pending_ = block;
    pending_code_ = code_;
    pending_blocks_ = 1;
}

void FontModel::FinishCharacter() {
    if (pending_.empty()) return;
    DownloadedFont& font = *held_.at(font_id_);
    DownloadedGlyph glyph = DecodeCharacter(std::exchange(pending_, {}), font);
    glyph.blocks = pending_blocks_;
    // Components all share the code 0xFFFF; in the map each would overwrite the one before.
    if (pending_code_ == kComponentCode && glyph.format == 15) {
        font.components.push_back(std::move(glyph));
    } else {
        font.glyphs[pending_code_] = std::move(glyph);
    }
}

bool FontModel::IsLeadByte(unsigned byte) const {
    switch (parsing_) {
        case 21: return byte >= 0x21;
        // Bytes from 0xA0 to 0xDF stay single in this mode.
        case 31: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        case 38: return byte >= 0x80;
        default: return false;
    }
}

std::vector<PrintedCharacter> FontModel::Print(std::string_view text) const {
    PrintedCharacter character;
    character.typeface = typeface_;
    character.text_path = text_path_;
    if (selected_) {
        Require(Holds(*selected_), "text in a font that was deleted");
        character.font = held_.at(*selected_);
    }
    std::vector<PrintedCharacter> characters;
    for (std::size_t at = 0; at < text.size();) {
        unsigned code = ByteAt(text, at++);
        // In mode 31 the bytes 0x82 0xA0 become the code 0x82A0. A lead byte at the very end of
        // the text stands alone.
        if (IsLeadByte(code) && at < text.size()) code = code << 8 | ByteAt(text, at++);
        character.code = static_cast<int>(code);
        if (character.font && !character.font->glyphs.contains(character.code)) {
            throw Fault{"character " + std::to_string(code) + " was not downloaded to font " +
                        std::to_string(*selected_)};
        }
        characters.push_back(character);
    }
    return characters;
}

}  // namespace pcl5c::test::reader
