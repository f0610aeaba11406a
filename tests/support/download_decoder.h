// Inside the printer model: the formats of user patterns, font headers and characters.
#pragma once

#include "support/printed_job.h"

namespace pcl5c::test::reader {

DownloadedPattern DecodePattern(std::string_view bytes, const PixelCoding& in_force);
DownloadedFont DecodeFontHeader(std::string_view bytes);
// `bytes` is the first block followed by the data of its continuation blocks.
DownloadedGlyph DecodeCharacter(std::string_view bytes, const DownloadedFont& font);

}  // namespace pcl5c::test::reader
