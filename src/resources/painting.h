#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace artwork {

// Maps a design box of `design` units onto `target` while it lives, antialiased; restores the painter after.
class DesignScope {
public:
    DesignScope(QPainter& painter, const QRectF& target, QSizeF design);
    ~DesignScope();
    DesignScope(const DesignScope&) = delete;
    DesignScope& operator=(const DesignScope&) = delete;

private:
    QPainter& painter_;
};

// The vertical stroke `stem` (design units of the painter) with its sides moved to whole device pixels, at
// least one pixel apart, so that a thin stroke shows solid instead of smeared over two pale columns.
QRectF crispStem(const QPainter& painter, const QRectF& stem);

// A circle of `radius` around `centre` as a path.
QPainterPath circle(QPointF centre, double radius);

// `colour` moved towards `towards` by `amount` (0 keeps it, 1 gives `towards`).
QColor blend(const QColor& colour, const QColor& towards, double amount);

// A button face lit like a slightly domed disc: `base` with a highlight to the upper left.
QBrush domedBrush(const QColor& base, QPointF centre, double radius);

// One piece of a pen line whose width runs from `from` to `to` units along it.
struct PenPiece {
    QPainterPath line;
    double from;
    double to;
};

// The outline of a line drawn with a pen that swells and thins along its pieces.
QPainterPath taperedStroke(const std::vector<PenPiece>& pieces);

} // namespace artwork
