// Inside the printer model: the soft fonts that the printer holds, the selected font and text parsing.
#pragma once

#include "support/printed_job.h"

namespace pcl5c::test::reader {

class FontModel {
public:
    // Follows a token about fonts. It must see every token, since any other one completes a character. A
    // font header gives the new font, which grows as its characters arrive.
    std::shared_ptr<const DownloadedFont> Run(const Token& token);
    void FinishCharacter();

    bool Holds(int id) const { return held_.contains(id); }
    // The characters of a text, lacking only their PCL state.
    std::vector<PrintedCharacter> Print(std::string_view text) const;

private:
    void ReceiveCharacter(const std::string& block);
    void Control(int operation);
    bool IsLeadByte(unsigned byte) const;

    std::map<int, std::shared_ptr<DownloadedFont>> held_;
    std::optional<int> selected_;  // none: a font of the printer
    int font_id_ = 0;
    int code_ = 0;
    int parsing_ = 0;
    int typeface_ = 0;
    int text_path_ = 0;
    // The character that may still get continuation blocks.
    std::string pending_;
    int pending_code_ = 0;
    int pending_blocks_ = 0;
};

}  // namespace pcl5c::test::reader
