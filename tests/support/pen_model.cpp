/*
 * Follows the HP-GL/2 pen through a stream, one command per call of Run, and gives what was drawn
 * as paths. Moves, curves and arcs end in MoveTo, which adds points to the figure that OpenFigure
 * supplies: the last one of the polygon buffer in polygon mode, else the current stroke. Paint
 * queues a path in drawn_ with a copy of the settings, and Run hands that queue over. Strokes and
 * buffers are shared with the paths already given out, so a stroke still grows there.
 */
#include "support/pen_model.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "support/stream_scanner.h"

namespace pcl5c::test::reader {
namespace {

constexpr std::size_t kMaxSettingSize = 21;  // UL: an index and 20 gaps

int FirstOrZero(const Token& command) {
    return command.parameters.empty() ? 0 : ToInt(command.parameters[0]);
}

}  // namespace

std::vector<PrintedPath> PenModel::Run(const Token& command) {
    const std::string& name = command.name;
    if (name == "PE") {
        for (const EncodedMove& move : command.moves) {
            // A PE move leaves relative_ alone, so a later PU or PD reads its numbers as before.
            const Position origin = move.absolute ? Position{0, 0} : position;
            MoveTo({origin.x + move.x, origin.y + move.y}, !move.pen_up);
        }
    } else if (IsListed(" PA PR PU PD ", name)) {
        Plot(command);
    } else if (name == "BZ" || name == "BR") {
        Beziers(command);
    } else if (name == "AA" || name == "AR") {
        Arc(command);
    } else {
        // The path of a stroke copied the settings when it began, so the stroke has to end before
        // a setting can change.
        EndStroke();
        // Sets position to NaN as well; relative moves then stay NaN until an absolute one.
        if (name == "IN") *this = {};
        if (name == "PM") PolygonMode(FirstOrZero(command));
        if (name == "LB") position = {};
        if (IsListed(" CI WG EW RA RR EA ER ", name)) Shape(command);
        if (IsListed(" AC FT IW LA LT PW SC SP SV TR UL WU ", name)) Set(command);
        if (name == "FP" || name == "EP") {
            Require(!in_polygon_, "the polygon buffer is used before PM2");
            Paint(name, buffer_);
            drawn_.back().fill_rule = FirstOrZero(command);
        }
    }
    return std::exchange(drawn_, {});
}

Position PenModel::PointAt(const Token& command, std::size_t index, bool relative) const {
    Require(index + 1 < command.parameters.size(), "an HP-GL/2 command lacks a coordinate");
    const Position origin = relative ? position : Position{0, 0};
    return {origin.x + command.parameters[index], origin.y + command.parameters[index + 1]};
}

void PenModel::Plot(const Token& command) {
    if (command.name == "PA" || command.name == "PR") relative_ = command.name == "PR";
    if (command.name == "PU" || command.name == "PD") down_ = command.name == "PD";
    // An odd count faults in PointAt at the last pair; without parameters only the mode or the pen
    // changes.
    for (std::size_t i = 0; i < command.parameters.size(); i += 2)
        MoveTo(PointAt(command, i, relative_), down_);
}

void PenModel::MoveTo(Position to, bool down) {
    down_ = down;
    if (in_polygon_ && !subpolygon_start_) {
        subpolygon_start_ = to;  // the first point after PM1 is a move, even with the pen down
    } else if (down) {
        // OpenFigure starts a new figure at position, so position may change only after this.
        OpenFigure().points.push_back(to);
    } else {
        figure_open_ = false;
        EndStroke();
    }
    position = to;
}

void PenModel::Beziers(const Token& command) {
    const Position start = position;
    std::vector<Position> points;
    for (std::size_t i = 0; i < command.parameters.size(); i += 6) {
        for (std::size_t k = 0; k < 6; k += 2)
            points.push_back(PointAt(command, i + k, command.name == "BR"));
        // The next BR curve counts from the end of this one, so position runs ahead here and goes
        // back to the start before Curve opens a figure.
        position = points.back();
    }
    position = start;
    if (!points.empty()) Curve(command, points);
}

// Turns the pen position about the centre by the sweep in degrees. From (20, 30), AA20,40,90 has
// dx 0 and dy -10 and so ends at (30, 40).
void PenModel::Arc(const Token& command) {
    Require(command.parameters.size() >= 3, "an arc without its sweep");
    const Position centre = PointAt(command, 0, command.name == "AR");
    const double sweep = command.parameters[2] * std::numbers::pi / 180;
    const double dx = position.x - centre.x;
    const double dy = position.y - centre.y;
    // Rounded, so that a quarter turn ends on whole numbers.
    const auto snap = [](double value) { return std::round(value * 1024) / 1024; };
    Curve(command, {{snap(centre.x + dx * std::cos(sweep) - dy * std::sin(sweep)),
                     snap(centre.y + dx * std::sin(sweep) + dy * std::cos(sweep))}});
}

void PenModel::Curve(const Token& command, const std::vector<Position>& points) {
    // Without this, the first MoveTo after PM1 would take a control point for the start and leave
    // it out of the figure.
    if (in_polygon_ && !subpolygon_start_) subpolygon_start_ = position;
    if (!down_) return MoveTo(points.back(), false);
    OpenFigure().curves.push_back(command);
    for (const Position& point : points) MoveTo(point, true);
}

void PenModel::Shape(const Token& command) {
    PenFigure figure{{position}, {}, true};
    if (IsListed(" CI WG EW ", command.name)) {
        Require(command.parameters.size() >= (command.name == "CI" ? 1u : 3u), "a shape lacks a parameter");
        figure.curves.push_back(command);
    } else {
        // The second letter tells RR and ER, which give an offset, from RA and EA, which give an
        // absolute corner.
        const Position corner = PointAt(command, 0, command.name[1] == 'R');
        figure.points = {position, {corner.x, position.y}, corner, {position.x, corner.y}};
    }
    if (in_polygon_) {
        // Of the shapes, polygon mode takes circles alone; the printer ignores the others.
        if (command.name != "CI") return;
        buffer_->push_back(std::move(figure));
        // The next drawn point begins its own figure instead of joining the circle.
        figure_open_ = false;
    } else {
        // The printer builds a shape in the polygon buffer, so what was there is gone.
        buffer_ = std::make_shared<Figures>(1, figure);
        Paint(command.name, buffer_);
    }
}

void PenModel::PolygonMode(int mode) {
    if (mode == 0) {
        // A new buffer rather than a cleared one, since paths painted earlier still share the old
        // one.
        buffer_ = std::make_shared<Figures>();
        in_polygon_ = true;
        down_before_polygon_ = down_;
        subpolygon_start_ = position;
    } else if (in_polygon_) {
        if (figure_open_) buffer_->back().closed = down_;
        // The pen goes back to where the subpolygon began; with no point since the last PM1 it
        // stays.
        position = subpolygon_start_.value_or(position);
        subpolygon_start_.reset();
        in_polygon_ = mode == 1;
        if (!in_polygon_) down_ = down_before_polygon_;
    }
    figure_open_ = false;
}

void PenModel::Set(const Token& command) {
    const std::vector<double>& given = command.parameters;
    std::vector<double>& setting = settings_[command.name];
    if (command.name == "LA") {
        if (setting.empty() || given.empty()) setting = {1, 1, 2, 1, 3, 5};
        for (std::size_t i = 0; i < given.size(); i += 2) {
            const int kind = ToInt(given[i]);
            Require(kind >= 1 && kind <= 3 && i + 1 < given.size(), "malformed LA");
            // The value of a kind sits just after it, so LA2,4 on the defaults writes index 3 and
            // gives {1, 1, 2, 4, 3, 5}.
            setting[static_cast<std::size_t>(2 * kind - 1)] = given[i + 1];
        }
    } else if (command.name == "LT" && !given.empty() && given.size() < setting.size()) {
        std::copy(given.begin(), given.end(), setting.begin());  // length and mode stay as they were
    } else {
        setting = given;
        setting.resize(std::min(given.size(), kMaxSettingSize));
    }
}

void PenModel::Paint(const std::string& command, std::shared_ptr<const Figures> figures) {
    PrintedPath& path = drawn_.emplace_back();
    path.command = command;
    path.figures = std::move(figures);
    path.settings = settings_;
}

PenFigure& PenModel::OpenFigure() {
    const PenFigure fresh{{position}, {}, false};
    if (in_polygon_) {
        // figure_open_ is false after a pen-up move, a circle or a PM, and then a figure is added.
        if (!std::exchange(figure_open_, true)) buffer_->push_back(fresh);
        return buffer_->back();
    }
    if (!stroke_) {
        stroke_ = std::make_shared<Figures>(1, fresh);
        Paint("PD", stroke_);
    }
    return stroke_->back();
}

}  // namespace pcl5c::test::reader
