// The comments from which the print-management product learns how a job was printed. They are written
// whether or not the model takes SCRIVEL.
#include "base/format.h"
#include "base/table.h"
#include "host/lent.h"
#include "jobsetup/outside_text.h"
#include "module/pdl_pcl5c.h"

namespace pcl5c {
namespace {

constexpr Mapping<unsigned, std::string_view> kStapleNames[] = {
    {1, "BOOKLET"}, {2, "UPPER_LEFT"}, {3, "BOOKLET"},    {4, "UPPER_RIGHT"}, {5, "BOOKLET"},
    {6, "BOOKLET"}, {7, "BOOKLET"},    {8, "LOWER_LEFT"}, {9, "LOWER_RIGHT"}};

constexpr Mapping<unsigned, std::string_view> kPunchNames[] = {{2, "TWO"}, {3, "THREE"}, {4, "FOUR"}};

std::string_view StapleName(StapleWord staple) {
    return staple.on ? Lookup(kStapleNames, staple.position).value_or("OFF") : "OFF";
}

std::string_view PunchName(PunchWord punch) {
    return punch.on ? Lookup(kPunchNames, punch.position).value_or("OFF") : "OFF";
}

std::string_view BookletName(BookletWord booklet) {
    if (!booklet.LaidOutByDevice()) return "OFF";
    return booklet.side == 0 ? "LEFT_EDGE" : "RIGHT_EDGE";
}

std::string_view ColorModeName(const JobRecords& records) {
    const bool canPrintColor = records.model.IsColorModel() || records.model.TakesColorInPjl();
    return canPrintColor && !records.priv.PrintsMonochrome() ? "FULL_COLOR" : "BLACK_AND_WHITE";
}

// The first value gives way when the line would be too long.
std::string IdentityComment(const JobOption& job) {
    constexpr std::string_view kFormat = "!R! CMNT Orje=%s:%s; EXIT;\n";
    constexpr size_t kLongestLine = 259;
    constexpr size_t kLongestSecondValue = 15;
    const std::string first = SafeScrivelValue(Narrow(FieldText(job.wszPmValueA)));
    const std::string second =
        SafeScrivelValue(Narrow(FieldText(job.wszPmValueB))).substr(0, kLongestSecondValue);
    const size_t room = kLongestLine - Format(kFormat, "", second).size();
    return Format(kFormat, first.substr(0, room), second);
}

}  // namespace

void CPdlPcl5C::SendDeviceComments() {
    CHostPrint& host = *m_pHostPrint;
    const JobRecords records = RecordsOf(host).value();
    const DmPrivate& priv = records.priv;
    const auto comment = [&](std::string_view format, std::string_view value) {
        WriteText(host, Format(format, value));
    };
    const bool duplex = priv.wDuplex.on || priv.wDuplex.manual;

    WriteText(host, IdentityComment(records.job));
    comment("!R! CMNT Colormode=%s; EXIT;", ColorModeName(records));
    comment("!R! CMNT Duplex=%s; EXIT;", duplex ? "DUPLEX" : "SIMPLEX");
    if (duplex)
        comment("!R! CMNT Binding=%s; EXIT;", priv.wBinding.edge == kBindLongEdge ? "LEFT_RIGHT" : "TOP");
    comment("!R! CMNT Staple=%s; EXIT;", StapleName(priv.wStaple));
    comment("!R! CMNT Punch=%s; EXIT;", PunchName(priv.wPunch));
    comment("!R! CMNT Booklet=%s; EXIT;", BookletName(priv.wBooklet));
}

}  // namespace pcl5c
