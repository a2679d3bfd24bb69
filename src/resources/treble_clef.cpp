/*
 * Builds the treble clef once as a filled outline in a 255 by 690 twip design box and serves it as
 * the imgHousKlic picture. The outline is six tapered pen pieces laid end to end, each starting
 * where the previous one ends, plus round discs at the tail and joints.
 */
#include "resources/artwork.h"
#include "resources/painting.h"

namespace artwork {
namespace {

// The treble clef's outline in twips of its control: the curl centres on the g1 line, 435 below the Top.
QPainterPath trebleClefOutline() {
    QPainterPath curl;
    curl.moveTo(160, 462);
    curl.cubicTo(176, 420, 152, 390, 124, 392);
    curl.cubicTo(94, 394, 74, 422, 76, 458);
    QPainterPath body;
    body.moveTo(76, 458);
    body.cubicTo(78, 530, 114, 578, 158, 576);
    body.cubicTo(206, 574, 238, 530, 234, 472);
    QPainterPath crossing;
    crossing.moveTo(234, 472);
    crossing.cubicTo(230, 410, 190, 372, 144, 340);
    QPainterPath rise;
    rise.moveTo(144, 340);
    rise.cubicTo(84, 298, 56, 232, 86, 156);
    rise.cubicTo(108, 98, 144, 44, 168, 14);
    QPainterPath loop;
    loop.moveTo(168, 14);
    loop.cubicTo(200, 40, 196, 104, 152, 150);
    loop.cubicTo(126, 178, 114, 214, 118, 262);
    QPainterPath stem;
    stem.moveTo(118, 262);
    stem.lineTo(150, 612);
    stem.cubicTo(156, 668, 112, 680, 88, 652);
    // The widths agree at each join (24, 34, 14, 12, 18), so the pen runs on without a step while
    // it swells from 8 at the curl's start to 34 in the body.
    QPainterPath clef = taperedStroke(
        {{curl, 8, 24}, {body, 24, 34}, {crossing, 34, 14}, {rise, 14, 12}, {loop, 12, 18}, {stem, 18, 20}});
    // The tail's ball, then small caps at the curl's start and the top of the rise, and a disc of
    // the body's half width where body and crossing meet.
    clef.addPath(circle(QPointF(96, 640), 30));
    clef.addPath(circle(QPointF(160, 462), 4));
    clef.addPath(circle(QPointF(168, 14), 6));
    clef.addPath(circle(QPointF(234, 472), 17));
    return clef;
}

// Draws the treble clef.
void paintTrebleClef(QPainter& painter, const QRectF& target) {
    // The outline is built once and reused; only the scope's scaling changes with the target.
    static const QPainterPath outline = trebleClefOutline();
    DesignScope scope(painter, target, pictureSize::trebleClef);
    painter.fillPath(outline, QColor(Qt::black));
}

} // namespace
} // namespace artwork

Picture trebleClefPicture() {
    static const Picture picture(QStringLiteral("imgHousKlic"), artwork::paintTrebleClef);
    return picture;
}
