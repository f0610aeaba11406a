// What the writer remembers of the printer's settings, so that none is sent twice. The initial value of each
// member is what the writer may assume after a reset.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "host/geometry.h"

namespace pcl5c {

// Given to a cached setter, these send nothing and make the writer forget the setting.
inline constexpr int32_t kUnset = std::numeric_limits<int32_t>::min();
inline constexpr float kUnsetFloat = -3.4e38F;

// The value last sent for one setting.
template <class T, const T& kMarker>
class Cached {
public:
    Cached() = default;
    explicit Cached(T value) : m_value(value) {}

    // Stores the value, and answers whether it has to be sent.
    bool Update(T value) { return std::exchange(m_value, value) != value && value != kMarker; }
    void Set(T value) { m_value = value; }
    void Forget() { m_value = kMarker; }
    bool IsSet() const { return m_value != kMarker; }
    T Value() const { return m_value; }

private:
    T m_value = kMarker;
};

using CachedInt = Cached<int32_t, kUnset>;
using CachedFloat = Cached<float, kUnsetFloat>;

// For a command with several cached parameters: unlike ||, it has every one of them updated.
constexpr bool AnyChanged(std::same_as<bool> auto... changed) { return (changed || ...); }

struct CachedPoint {
    bool Update(Point point) { return AnyChanged(x.Update(point.x), y.Update(point.y)); }
    void Set(Point point) { Update(point); }
    void Forget() { *this = {}; }
    bool IsSet() const { return x.IsSet() && y.IsSet(); }
    Point Value() const { return {x.Value(), y.Value()}; }

    CachedInt x;
    CachedInt y;
};

inline constexpr int32_t kDefaultUnitOfMeasure = 300;
inline constexpr uint8_t kSolidLineType = 9;  // the writer's own code for "LT" without parameters
inline constexpr char kDefaultLabelTerminator = 3;

// The format of the last page set-up. The start of a page compares and stores it; the writer only empties
// it, at a printer reset and at HP-GL/2 IN.
struct PageFormat {
    std::optional<int32_t> m_nFmtPaper;
    std::optional<int32_t> m_nFmtOrientation;
    std::optional<int32_t> m_nFmtSource;
    std::optional<int32_t> m_nFmtMedia;
    std::optional<int32_t> m_nFmtRotate;
};

// The first six bytes of a configure-image-data command.
struct CidHeader {
    uint8_t colorSpace;
    uint8_t pixelEncoding;
    uint8_t bitsPerIndex;
    std::array<uint8_t, 3> bitsPerPrimary;
    bool operator==(const CidHeader&) const = default;
};

struct CidRecord {
    enum class Kind { kNone, kShort, kLong };

    Kind kind = Kind::kNone;
    CidHeader header = {};
    std::array<uint8_t, 116> reference = {};
};

struct AssignedColor {
    float red = kUnsetFloat;
    float green = kUnsetFloat;
    float blue = kUnsetFloat;
    int32_t index = kUnset;
    bool operator==(const AssignedColor&) const = default;
};

struct JobCache {
    CachedInt copies, duplex, leftOffset, topOffset, duplexSide, outputBin;
    bool verticalText = false;  // outlasts HP-GL/2 IN, unlike the cached text path
};

struct PenState {
    bool down = false;     // as callers see it: every visit to HP-GL/2 starts with the pen up
    bool lowered = false;  // as the printer has it: the pen stays where the last visit left it
};

struct HpglCache {
    void ForgetScalingPoints() { p1 = p2 = {}; }

    PenState pen;
    bool relative = false;
    bool inPolygon = false;
    CachedPoint polygonStart;
    PenState penBeforePolygon;
    CachedInt lineType{kSolidLineType};
    CachedFloat patternLength{4.0F};
    CachedInt lineMode{0};
    CachedInt lineEnds{1}, lineJoins{1}, miterLimit{5};
    CachedInt widthUnit{0};
    CachedInt selectedPen;
    CachedInt fillType{1}, fillOption1, fillOption2;
    CachedInt screenType{0}, screenOption;
    CachedPoint windowFrom, windowTo;
    bool windowIsDefault = false;
    CachedPoint anchor, p1, p2;
    CachedInt transparency;
    char labelTerminator = kDefaultLabelTerminator;
};

struct PageCache {
    CachedInt unitOfMeasure{kDefaultUnitOfMeasure};
    CachedInt mediaType, paperSource, pageSize, orientation, printDirection;
    CachedInt topMargin, textLength, leftMargin, rightMargin, hmi, vmi;
    CachedPoint position;  // the cursor in PCL mode, the pen in HP-GL/2 mode

    CachedFloat fontHeight, fontPitch;
    CachedInt fontSpacing, fontStyle, strokeWeight, typeface, escapement, textPath;
    CachedInt fontIdSent;

    CachedInt rasterResolution, rasterPresentation, compression, rasterHeight, rasterWidth;
    CachedInt destHeight, destWidth, scaleAlgorithm;

    CachedInt patternType, sourceTransparency, patternTransparency, logicalOperation, rectWidth, rectHeight;
    CachedInt patternId;        // the caller's
    CachedInt patternIdSent;    // ESC*c#G
    CachedInt patternSelected;  // the id that was in force at the last ESC*v#T
    CachedInt patternRefPoint, plotWidth, plotHeight, frameWidth, frameHeight, pixelPlacement;

    HpglCache hpgl;

    CachedInt paletteId, renderAlgorithm, foreground, monochromeMode;
    CidRecord cid;
    std::array<CachedInt, 6> driverConfig;  // by function
    CachedInt driverConfigSecond;           // of the function that takes two values
    AssignedColor lastColor;

    PageFormat format;
};

}  // namespace pcl5c
