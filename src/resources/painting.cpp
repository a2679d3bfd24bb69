/*
 * Holds the drawing helpers the artwork painters share. A painter opens a DesignScope, which saves
 * the painter and scales a fixed design box onto the target, then draws in design units until the
 * scope ends. Pixel snapping reads the device transform of that scope, so it must be called inside
 * it. Colours and gradients for the domed button faces are mixed here, and pen lines of varying
 * width become filled outlines by walking each piece in even steps of length.
 */
#include "resources/painting.h"

#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace artwork {

DesignScope::DesignScope(QPainter& painter, const QRectF& target, QSizeF design) : painter_(painter) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.translate(target.topLeft());
    // The scale is not uniform: a 240×240 design drawn into a 24×48 target scales x by 0.1 and y
    // by 0.2, so the picture stretches to fill the target.
    painter_.scale(target.width() / design.width(), target.height() / design.height());
}

DesignScope::~DesignScope() {
    // Undoes the save() of the constructor, dropping the translation, scale, hint and any pen,
    // brush or clip set inside the scope.
    painter_.restore();
}

QRectF crispStem(const QPainter& painter, const QRectF& stem) {
    const QTransform toDevice = painter.deviceTransform();
    const QRectF onDevice = toDevice.mapRect(stem);
    // Only the left edge and width are rounded; top and height stay fractional. A stem mapped to x
    // 10.4, width 0.6 becomes x 10, width 1, instead of two half-covered pixel columns.
    const QRectF snapped(std::round(onDevice.left()), onDevice.top(),
                         std::max(1.0, std::round(onDevice.width())), onDevice.height());
    return toDevice.inverted().mapRect(snapped);
}

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Each RGB channel is mixed linearly and alpha is not carried over, so the result is opaque; red
// blended 0.5 towards white gives (1, 0.5, 0.5).
QColor blend(const QColor& colour, const QColor& towards, double amount) {
    const auto mix = [amount](double a, double b) {
        return a + (b - a) * amount;
    };
    return QColor::fromRgbF(static_cast<float>(mix(colour.redF(), towards.redF())),
                            static_cast<float>(mix(colour.greenF(), towards.greenF())),
                            static_cast<float>(mix(colour.blueF(), towards.blueF())));
}

QBrush domedBrush(const QColor& base, QPointF centre, double radius) {
    // The focal point 0.35 and 0.4 radii up and left of the centre puts the highlight there; stops
    // run from 45% towards white at the focus, through the base at 0.55, to 30% towards black at
    // the edge.
    QRadialGradient gradient(centre, radius, centre - QPointF(radius * 0.35, radius * 0.4));
    gradient.setColorAt(0.0, blend(base, Qt::white, 0.45));
    gradient.setColorAt(0.55, base);
    gradient.setColorAt(1.0, blend(base, Qt::black, 0.3));
    return QBrush(gradient);
}

namespace {

// A line flattened into a polyline once, for points at fractions of its length.
class EvenLine {
public:
    // Only the first subpath is kept, and an empty path gives an empty polygon; lengths_ holds the
    // running length at each point, starting with 0.
    explicit EvenLine(const QPainterPath& line) : points_(line.toSubpathPolygons().value(0)) {
        double length = 0;
        for (qsizetype i = 0; i < points_.size(); ++i) {
            if (i > 0)
                length += QLineF(points_[i - 1], points_[i]).length();
            lengths_.push_back(length);
        }
    }

    double length() const { return lengths_.empty() ? 0 : lengths_.back(); }

    // The point `fraction` (0..1) of the way along the line.
    QPointF at(double fraction) const {
        // With fewer than two points there is no segment; an empty line yields a default (0, 0)
        // point.
        if (points_.size() < 2)
            return points_.value(0);
        const double wanted = fraction * length();
        // Searching from the second to the last-but-one entry keeps i within 1..size−1, so
        // fractions of 0 or 1, or rounding just past the end, still land on a real segment.
        const auto after = std::upper_bound(lengths_.begin() + 1, lengths_.end() - 1, wanted);
        const auto i = after - lengths_.begin();
        const double span = lengths_[i] - lengths_[i - 1];
        // A zero-length segment from repeated points gives share 0 instead of dividing by zero.
        const double share = span > 0 ? (wanted - lengths_[i - 1]) / span : 0;
        return points_[i - 1] + (points_[i] - points_[i - 1]) * share;
    }

private:
    QPolygonF points_;
    std::vector<double> lengths_;
};

} // namespace

// The outline of a line drawn with a pen that swells and thins along its pieces.
QPainterPath taperedStroke(const std::vector<PenPiece>& pieces) {
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    for (const PenPiece& piece : pieces) {
        const EvenLine line(piece.line);
        // About one sample every 3 units, at least 8: a piece 90 long gets 30 steps, one 12 long
        // gets 8.
        const int steps = std::max(8, static_cast<int>(line.length() / 3));
        const auto sample = [&](int i) {
            const double t = static_cast<double>(i) / steps;
            const QPointF at = line.at(t);
            // The direction comes from points 1% of the length either side, clamped at the ends,
            // and is turned a quarter to give the normal.
            const QPointF ahead = line.at(std::min(1.0, t + 0.01));
            const QPointF behind = line.at(std::max(0.0, t - 0.01));
            QPointF normal(behind.y() - ahead.y(), ahead.x() - behind.x());
            normal /= std::hypot(normal.x(), normal.y());
            // Smoothstep easing changes the width slowly near both ends of a piece, so pieces
            // whose widths match at a join meet without a kink; at t = 0.5 the width is halfway
            // from from to to.
            const double eased = t * t * (3 - 2 * t);
            const double half = (piece.from + (piece.to - piece.from) * eased) / 2;
            return std::pair{at + normal * half, at - normal * half};
        };
        auto previous = sample(0);
        for (int i = 1; i <= steps; ++i) {
            const auto next = sample(i);
            // Each step adds the quadrilateral between the two pairs of edge points; the shoelace
            // sum is twice its signed area, and reversing negative ones makes every quad wind the
            // same way, so overlaps add up under WindingFill instead of cancelling.
            QPolygonF quad({previous.first, next.first, next.second, previous.second});
            double area = 0;
            for (int k = 0; k < 4; ++k)
                area += quad[k].x() * quad[(k + 1) % 4].y() - quad[(k + 1) % 4].x() * quad[k].y();
            if (area < 0)
                std::reverse(quad.begin(), quad.end());
            outline.addPolygon(quad);
            outline.closeSubpath();
            previous = next;
        }
    }
    return outline;
}

} // namespace artwork
