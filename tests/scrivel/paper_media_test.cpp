#include "support/host_test.h"

namespace pcl5c::test {
namespace {

class ScrivelPaperMedia : public SenderTest {
protected:
    ScrivelPaperMedia() : SenderTest(devhost::Model::kMonochrome) {}
};

TEST_F(ScrivelPaperMedia, CustomSizesComeFromTheUserOrThePaperList) {
    const struct {
        int16_t paper;
        bool zoomed, metric, newModel;
        const char* command;
    } kCases[] = {
        {9, false, false, false, ""},
        {256, false, false, false, "SCSZ 2.10,2.97,i;"},
        {256, false, true, false, "SCSZ 210.00,297.00,m;"},
        {256, true, true, false, "SCSZ 100.00,150.00,m;"},
        {600, false, true, false, "SCSZ 210.00,297.00,m;"},
        {600, true, true, false, ""},
        {71, false, false, false, "SCSZ 9.45,15.43,i;"},
        {71, true, true, false, "SCSZ 240.00,392.00,m;"},
        {540, false, true, false, "SCSZ 240.00,332.00,m;"},
        {71, false, true, true, ""},
        {540, true, true, true, ""},
        {288, false, true, true, "SCSZ 240.00,332.00,m;"},
    };
    // A stored size has no unit of its own: 2100 is printed as 2.10 in inches and as 210.00 in
    // millimetres.
    priv.dwCustomWidth = 2100;
    priv.dwCustomHeight = 2970;
    priv.dwOutCustomWidth = 1000;
    priv.dwOutCustomHeight = 1500;
    settings.papers[0].wPaperWidth = 2400;
    settings.papers[0].wPaperHeight = 3320;
    model.dwModelCaps1.number = 10;
    for (const auto& row : kCases) {
        devmode.dmPaperSize = row.zoomed ? int16_t{9} : row.paper;
        settings.papers[0].wPaperCode = row.paper;
        priv.dwZoom.off = !row.zoomed;
        // The unit under test goes to the size that counts in this row and the opposite unit to
        // the other one, so a sender that reads the wrong field gives a wrong suffix.
        priv.dwCustomUnit.metric = row.metric != row.zoomed;
        priv.dwOutCustomUnit.metric = row.metric == row.zoomed;
        model.dwModelCaps1.series = row.newModel ? 4 : 2;
        EXPECT_EQ(Sent(&CPDLInit::SendScrivel_SCSZ), row.command) << "row " << &row - kCases;
    }

    priv.dwZoom.off = 0;
    priv.wOutputPaperIndex = 3;
    // The unit comes from the last row: its metric is true and its zoomed false, which left
    // dwOutCustomUnit.metric at 0, hence inches.
    EXPECT_EQ(Sent(&CPDLInit::SendScrivel_SCSZ), "SCSZ 1.00,1.50,i;");
}

TEST_F(ScrivelPaperMedia, MediaTypes) {
    const auto media = [&](uint32_t code) {
        devmode.dmMediaType = code;
        // A static member, so Sent calls it with the host alone and not through setup.
        return Sent(CPDLInit::SendScrivel_MTYP);
    };
    EXPECT_EQ(media(273) + media(290) + media(0) + media(0x10001), "MTYP28;MTYP99;MTYP0;MTYP0;");
    model.dwModelCaps5.unspecifiedMedia = jobOption.dwJobOpt3.omitAutoMedia = 1;
    EXPECT_EQ(media(0) + media(284) + media(2), "MTYP99;MTYP2;");
    settings.hasMediaList = false;
    EXPECT_EQ(media(2), "");
    // The list is put back so that only the cover sheet can explain the empty result below.
    settings.hasMediaList = true;
    priv.dwCoverSheet.on = 1;
    EXPECT_EQ(media(2), "");
}

}  // namespace
}  // namespace pcl5c::test
