/*
 * Chooses a code page for text and converts in both directions. The result of TextCodePage suits
 * CopyStringIn directly: 0 leads to the plain copy, other values to the platform's converter.
 */
#include "ui/copy_string.h"

#include "base/table.h"
#include "base/text.h"
#include "diag/debug.h"
#include "platform/code_page.h"

namespace pcl5c {
namespace {

template <class Text>
Text OrReportFailure(std::optional<Text> text) {
    if (text) return *std::move(text);
    DebugPrintf("BaseDlg::CopyString(): Error - Could not convert the string!\n");
    return {};
}

}  // namespace

uint32_t TextCodePage() {
    const uint32_t codePage = platform::AnsiCodePage();
    // Code page 932 is returned as it is, while 1252 is not listed and gives 0.
    return IsOneOf(static_cast<int>(codePage), {932, 936, 949, 950, 1256, 1255, 1250, 1254, 874, 1253, 1251})
               ? codePage
               : 0;
}

std::string CopyStringIn(uint32_t codePage, std::u16string_view text, bool convert) {
    // Only the platform's conversion can report a failure here; the plain copy bypasses that
    // check.
    return codePage == 0 && !convert ? Narrow(text) : OrReportFailure(platform::ToMultiByte(codePage, text));
}

std::u16string CopyStringIn(uint32_t codePage, std::string_view text, bool convert) {
    return codePage == 0 && !convert ? Widen(text) : OrReportFailure(platform::ToWide(codePage, text));
}

}  // namespace pcl5c
