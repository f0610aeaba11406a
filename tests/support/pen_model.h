// Inside the printer model: the HP-GL/2 pen, its settings and the polygon buffer.
#pragma once

#include "support/printed_job.h"

namespace pcl5c::test::reader {

class PenModel {
public:
    // Gives what the command drew, lacking only the PCL state and the pen's colour. A stroke of several
    // commands is given once, when it begins, and grows afterwards.
    std::vector<PrintedPath> Run(const Token& command);
    void EndStroke() { stroke_.reset(); }

    Position position;

private:
    using Figures = std::vector<PenFigure>;

    void Plot(const Token& command);
    void MoveTo(Position to, bool down);
    void Beziers(const Token& command);
    void Arc(const Token& command);
    void Curve(const Token& command, const std::vector<Position>& points);
    void Shape(const Token& command);
    void PolygonMode(int mode);
    void Set(const Token& command);
    void Paint(const std::string& command, std::shared_ptr<const Figures> figures);
    PenFigure& OpenFigure();
    Position PointAt(const Token& command, std::size_t index, bool relative) const;

    bool down_ = false;
    bool relative_ = false;
    bool in_polygon_ = false;
    bool down_before_polygon_ = false;
    bool figure_open_ = false;                  // the last figure of the buffer can go on
    std::optional<Position> subpolygon_start_;  // none straight after PM1
    std::shared_ptr<Figures> buffer_ = std::make_shared<Figures>();
    std::shared_ptr<Figures> stroke_;
    std::map<std::string, std::vector<double>> settings_;
    std::vector<PrintedPath> drawn_;
};

}  // namespace pcl5c::test::reader
