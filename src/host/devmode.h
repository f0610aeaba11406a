// The public Windows device mode, as far as the module reads it.
#pragma once

#include <cstdint>

#include "host/abi.h"

namespace pcl5c {

inline constexpr int kPortrait = 1;
inline constexpr int kLandscape = 2;

inline constexpr int kDmDuplexLongEdge = 2;
inline constexpr int kDmDuplexShortEdge = 3;

// Values of dmTTOption.
inline constexpr int kPrintAsBitmaps = 1;
inline constexpr int kDownloadTrueType = 2;
inline constexpr int kSubstitutePrinterFonts = 3;
inline constexpr int kDownloadOutlines = 4;

inline constexpr int kDefaultDpi = 600;

struct DevmodeFields {
    uint32_t host0 : 15;
    uint32_t collate : 1;  // bit 15: dmCollate is valid
    uint32_t host16 : 16;
};
static_assert(sizeof(DevmodeFields) == 4);

struct DEVMODEW {
    uint8_t host0[0x48];
    DevmodeFields dmFields;
    int16_t dmOrientation;
    int16_t dmPaperSize;
    uint8_t host50[0x6];
    int16_t dmCopies;
    int16_t dmDefaultSource;
    int16_t dmPrintQuality;  // dots per inch, or a Windows quality code below 1: use Dpi()
    uint8_t host5C[0x2];
    int16_t dmDuplex;
    int16_t dmYResolution;
    int16_t dmTTOption;
    int16_t dmCollate;
    uint8_t host66[0x5e];
    uint32_t dmMediaType;

    int Dpi() const { return dmPrintQuality > 0 ? dmPrintQuality : kDefaultDpi; }
    bool WantsCollation() const { return dmCollate != 0 && dmFields.collate; }
};
HOST_OFFSET(DEVMODEW, dmFields, 0x48);
HOST_OFFSET(DEVMODEW, dmOrientation, 0x4c);
HOST_OFFSET(DEVMODEW, dmPaperSize, 0x4e);
HOST_OFFSET(DEVMODEW, dmCopies, 0x56);
HOST_OFFSET(DEVMODEW, dmDefaultSource, 0x58);
HOST_OFFSET(DEVMODEW, dmPrintQuality, 0x5a);
HOST_OFFSET(DEVMODEW, dmDuplex, 0x5e);
HOST_OFFSET(DEVMODEW, dmYResolution, 0x60);
HOST_OFFSET(DEVMODEW, dmTTOption, 0x62);
HOST_OFFSET(DEVMODEW, dmCollate, 0x64);
HOST_OFFSET(DEVMODEW, dmMediaType, 0xc4);

}  // namespace pcl5c
