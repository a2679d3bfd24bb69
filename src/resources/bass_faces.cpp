/*
 * Paints the round faces of the bass-button pools in a 240 by 240 twip design box. Each pool's
 * look (fill, optional lighter middle, centre mark and mark colour) is fixed in one table row.
 * bassFace builds one Picture per row on its first call, each painting through paintBassFace with
 * that row's look. Later calls return the row whose pool matches, or a null picture for any pool
 * not in the table, such as every treble pool.
 */
#include "resources/faces.h"
#include "resources/painting.h"

#include <array>

namespace artwork {
namespace {

const QSizeF kDesign(pictureSize::bassButton);
// The middle of the design box; with a radius of 106 the 12-wide rim pen reaches 112, so the ring
// stays 8 twips inside the box.
const QPointF kCentre(120, 120);
constexpr double kRadius = 106;

// The mark in the middle of a bass face: the plain buttons' dot or small hole, button 30's larger hole,
// the grid of buttons 26 and 34.
enum class Mark { Dot, SmallHole, LargeHole, Grid };

// How one bass face looks; a valid `inner` colour makes a coloured ring around a lighter middle.
struct BassLook {
    QColor fill;
    QColor inner;
    Mark mark;
    QColor markColour;
};

// Radius of the transparent centre hole: 21.2 for SmallHole, 42.4 for LargeHole, and 0 for Dot and
// Grid, which makes the painter skip every hole step.
double holeRadius(Mark mark) {
    switch (mark) {
    case Mark::SmallHole:
        return kRadius * 0.2;
    case Mark::LargeHole:
        return kRadius * 0.4;
    default:
        return 0;
    }
}

// Three vertical and three horizontal lines at offsets −53, 0 and 53 from the centre run across
// the whole box but are clipped to the disc; save and restore undo the clip and pen afterwards.
void paintGrid(QPainter& painter, const QColor& colour) {
    painter.save();
    painter.setClipPath(circle(kCentre, kRadius));
    painter.setPen(QPen(colour, 11));
    for (const double offset : {-0.5 * kRadius, 0.0, 0.5 * kRadius}) {
        painter.drawLine(QPointF(kCentre.x() + offset, 0), QPointF(kCentre.x() + offset, 240));
        painter.drawLine(QPointF(0, kCentre.y() + offset), QPointF(240, kCentre.y() + offset));
    }
    painter.restore();
}

// Draws a round bass button face; the corners and any centre hole stay transparent.
void paintBassFace(QPainter& painter, const QRectF& target, const BassLook& look) {
    DesignScope scope(painter, target, kDesign);
    const double hole = holeRadius(look.mark);
    QPainterPath disc = circle(kCentre, kRadius);
    // The hole becomes a second subpath, and under QPainterPath's default odd-even fill it is left
    // unfilled, so the hole shows through.
    if (hole > 0)
        disc.addPath(circle(kCentre, hole));
    // A white face gets a plain black rim; any other fill gets a rim 55% of the way to black,
    // keeping the ring darker than the domed fill.
    const QColor rim = look.fill == Qt::white ? QColor(Qt::black) : blend(look.fill, Qt::black, 0.55);
    painter.fillPath(disc, domedBrush(look.fill, kCentre, kRadius));
    if (look.inner.isValid()) {
        // The lighter middle has radius 61.48, leaving the coloured fill visible only as a ring;
        // its own hole subpath keeps the hole open here too.
        QPainterPath middle = circle(kCentre, kRadius * 0.58);
        if (hole > 0)
            middle.addPath(circle(kCentre, hole));
        painter.fillPath(middle, look.inner);
    }
    if (look.mark == Mark::Grid)
        paintGrid(painter, look.markColour);
    if (look.mark == Mark::Dot)
        painter.fillPath(circle(kCentre, kRadius * 0.22), look.markColour);
    // The rim is stroked last, over the fill, middle and grid edges; clearing the brush stops
    // drawEllipse from filling over the face.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(rim, 12));
    painter.drawEllipse(kCentre, kRadius, kRadius);
    if (hole > 0) {
        // The hole gets its own 10-wide edge in the mark colour.
        painter.setPen(QPen(look.markColour, 10));
        painter.drawEllipse(kCentre, hole, hole);
    }
}

// A bass pool: its control name and its face.
struct BassPool {
    Pool pool;
    const char* name;
    BassLook look;
};

const QColor kPurple(0x80, 0x00, 0x80);
const QColor kMagenta(0xe0, 0x20, 0xe0);
const QColor kBlue(0x00, 0x00, 0xc0);
const QColor kDarkBlue(0x00, 0x00, 0x80);
const QColor kLightBlue(0x50, 0x9c, 0xff);
const QColor kRed(0xe0, 0x00, 0x00);
const QColor kLightRed(0xff, 0x80, 0x80);
const QColor kOrangeRed(0xff, 0x45, 0x00);

// White faces carry an invalid inner colour, so no middle is painted, and a black mark.
BassLook white(Mark mark) {
    return {Qt::white, QColor(), mark, Qt::black};
}
// A ring face: middle 72% towards white, mark 35% towards black of the same colour.
BassLook ring(const QColor& colour, Mark mark) {
    return {colour, blend(colour, Qt::white, 0.72), mark, blend(colour, Qt::black, 0.35)};
}
BassLook disc(const QColor& colour, Mark mark, const QColor& markColour) {
    return {colour, QColor(), mark, markColour};
}

// The row order fixes the order of the built faces; a pool listed twice would only ever find its
// first row.
const std::array<BassPool, 13> kBassPools{{
    {Pool::BaVol, "imgBaVol", white(Mark::Dot)},
    {Pool::BaVolC, "imgBaVolC", white(Mark::LargeHole)},
    {Pool::BaVolMriz, "imgBaVolMriz", white(Mark::Grid)},
    {Pool::BaTlak1, "imgBaTlak1", ring(kPurple, Mark::Dot)},
    {Pool::BaTlakC, "imgBaTlakC", ring(kMagenta, Mark::LargeHole)},
    {Pool::BaTlakMriz, "imgBaTlakMriz", ring(kMagenta, Mark::Grid)},
    {Pool::BaTah1, "imgBaTah1", ring(kBlue, Mark::Dot)},
    {Pool::BaTahC, "imgBaTahC", ring(kDarkBlue, Mark::LargeHole)},
    {Pool::BaTahMriz, "imgBaTahMriz", ring(kLightBlue, Mark::Grid)},
    {Pool::BaCerv1, "imgBaCerv1", disc(kRed, Mark::SmallHole, QColor(0x60, 0x00, 0x00))},
    {Pool::BaCerv2, "imgBaCerv2", disc(kLightRed, Mark::SmallHole, QColor(0xa0, 0x30, 0x30))},
    {Pool::BaStiskC, "imgBaStiskC", disc(kOrangeRed, Mark::LargeHole, QColor(0x60, 0x10, 0x00))},
    {Pool::BaStiskMriz, "imgBaStiskMriz", disc(kOrangeRed, Mark::Grid, QColor(0x40, 0x00, 0x00))},
}};

} // namespace

Picture bassFace(Pool pool) {
    // Built once on the first call through a function-local static; each name gets the suffix (0),
    // the index the bass pools are looked up with.
    static const auto faces = [] {
        std::array<Picture, kBassPools.size()> made;
        for (std::size_t i = 0; i < kBassPools.size(); ++i) {
            const BassLook look = kBassPools[i].look;
            made[i] = Picture(
                QString::fromLatin1(kBassPools[i].name) + QStringLiteral("(0)"),
                [look](QPainter& painter, const QRectF& target) { paintBassFace(painter, target, look); });
        }
        return made;
    }();
    // A linear search over the 13 rows; a pool not found falls through to a null Picture.
    for (std::size_t i = 0; i < kBassPools.size(); ++i) {
        if (kBassPools[i].pool == pool)
            return faces[i];
    }
    return {};
}

} // namespace artwork
