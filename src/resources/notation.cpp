#include "resources/faces.h"
#include "resources/painting.h"

#include <QTransform>
#include <algorithm>

namespace artwork {
namespace {

const QColor kRed(0xdc, 0x00, 0x00);
const QColor kBlack(Qt::black);

// An ellipse of radii `rx`, `ry` around `centre`, tilted like a written note head.
QPainterPath tiltedEllipse(QPointF centre, double rx, double ry, double degrees) {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), rx, ry);
    return QTransform().translate(centre.x(), centre.y()).rotate(degrees).map(path);
}

// Where a note head lies in its control and how big it is, in twips of the control.
struct HeadShape {
    QSizeF box;
    QPointF centre;
    double rx;
    double ry;
};

const HeadShape kEntryHead{pictureSize::entryNote, {67.5, 40}, 54, 37};
const HeadShape kPageHead{pictureSize::pageNote, {60, 37}, 48, 34};

// Draws a filled note head, or a hollow one like a half note's.
void paintHead(QPainter& painter, const QRectF& target, const HeadShape& shape, const QColor& colour,
               bool hollow) {
    DesignScope scope(painter, target, shape.box);
    QPainterPath head = tiltedEllipse(shape.centre, shape.rx, shape.ry, -20);
    if (hollow)
        head.addPath(tiltedEllipse(shape.centre, shape.rx * 0.78, shape.ry * 0.45, -38));
    painter.fillPath(head, colour);
}

// Draws a flat whose bowl is centred on the line 180 twips below the control's Top.
void paintFlat(QPainter& painter, const QRectF& target, const QColor& colour) {
    DesignScope scope(painter, target, pictureSize::flat);
    QPainterPath flat;
    flat.addRect(crispStem(painter, QRectF(18, 4, 11, 237)));
    flat.moveTo(29, 145);
    flat.cubicTo(48, 119, 88, 117, 84, 161);
    flat.cubicTo(81, 195, 56, 219, 29, 241);
    flat.lineTo(29, 223);
    flat.cubicTo(50, 207, 68, 189, 68, 165);
    flat.cubicTo(68, 139, 46, 143, 29, 163);
    flat.closeSubpath();
    flat.setFillRule(Qt::WindingFill);
    painter.fillPath(flat, colour);
}

// A bar of a sharp or natural: thick, rising to the right, centred at `middle` height.
QPolygonF bar(double left, double right, double middle) {
    constexpr double slope = 0.3;
    constexpr double half = 15;
    const double centreX = (left + right) / 2;
    const double dy = slope * (right - centreX);
    return QPolygonF({{left, middle + dy - half},
                      {right, middle - dy - half},
                      {right, middle - dy + half},
                      {left, middle + dy + half}});
}

// Draws a sharp centred on the line `middle` twips below the control's Top.
void paintSharp(QPainter& painter, const QRectF& target, const QColor& colour, double middle) {
    DesignScope scope(painter, target, pictureSize::sharp);
    QPainterPath sharp;
    sharp.setFillRule(Qt::WindingFill);
    sharp.addRect(crispStem(painter, QRectF(26, std::max(4.0, middle - 118), 9, 258)));
    sharp.addRect(crispStem(painter, QRectF(56, std::max(4.0, middle - 140), 9, 258)));
    sharp.addPolygon(bar(6, 84, middle - 42));
    sharp.addPolygon(bar(6, 84, middle + 42));
    painter.fillPath(sharp, colour);
}

// Draws a natural centred on the line 150 twips below the control's Top.
void paintNatural(QPainter& painter, const QRectF& target, const QColor& colour) {
    constexpr double middle = 150;
    DesignScope scope(painter, target, pictureSize::natural);
    QPainterPath natural;
    natural.setFillRule(Qt::WindingFill);
    natural.addRect(crispStem(painter, QRectF(16, middle - 140, 9, 204)));
    natural.addRect(crispStem(painter, QRectF(66, middle - 64, 9, 204)));
    natural.addPolygon(bar(16, 75, middle - 36));
    natural.addPolygon(bar(16, 75, middle + 36));
    painter.fillPath(natural, colour);
}

using Paint = Picture::Painter;

Picture named(const char* name, Paint paint) {
    return Picture(QString::fromLatin1(name), std::move(paint));
}

} // namespace

Picture notationBitmap(int id) {
    static const Picture flat =
        named("bitmap 122", [](QPainter& p, const QRectF& r) { paintFlat(p, r, kBlack); });
    static const Picture redHead =
        named("bitmap 123", [](QPainter& p, const QRectF& r) { paintHead(p, r, kPageHead, kRed, false); });
    static const Picture hollowHead =
        named("bitmap 124", [](QPainter& p, const QRectF& r) { paintHead(p, r, kPageHead, kBlack, true); });
    static const Picture keySharp =
        named("bitmap 131", [](QPainter& p, const QRectF& r) { paintSharp(p, r, kBlack, 150); });
    static const Picture keyFlat =
        named("bitmap 132", [](QPainter& p, const QRectF& r) { paintFlat(p, r, kBlack); });
    static const Picture natural =
        named("bitmap 133", [](QPainter& p, const QRectF& r) { paintNatural(p, r, kBlack); });
    switch (id) {
    case 122:
        return flat;
    case 123:
        return redHead;
    case 124:
        return hollowHead;
    case 131:
        return keySharp;
    case 132:
        return keyFlat;
    case 133:
        return natural;
    default:
        return {};
    }
}

} // namespace artwork

Picture notePicture() {
    static const Picture picture = artwork::named("imgNota", [](QPainter& p, const QRectF& r) {
        artwork::paintHead(p, r, artwork::kEntryHead, artwork::kRed, false);
    });
    return picture;
}

Picture sharpPicture() {
    static const Picture picture = artwork::named(
        "imgKrizek", [](QPainter& p, const QRectF& r) { artwork::paintSharp(p, r, artwork::kRed, 143); });
    return picture;
}

Picture flatPicture() {
    static const Picture picture = artwork::named(
        "imgBecko", [](QPainter& p, const QRectF& r) { artwork::paintFlat(p, r, artwork::kRed); });
    return picture;
}

Picture naturalPicture() {
    static const Picture picture = artwork::named(
        "picOdrazka", [](QPainter& p, const QRectF& r) { artwork::paintNatural(p, r, artwork::kBlack); });
    return picture;
}
