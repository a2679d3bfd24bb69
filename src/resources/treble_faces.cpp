/*
 * Paints the light and dark faces of the treble-button pools and the red face of bitmap 102 in a
 * 600 by 570 twip design box. A table gives each pool one look for index 0 and one for index 1.
 * trebleFace fills a two-column array of Pictures on its first call, then returns the matching
 * pool's row at the requested column, or a null picture for an index other than 0 or 1 or a pool
 * not in the table.
 */
#include "resources/faces.h"
#include "resources/painting.h"

#include <array>
#include <cmath>
#include <numbers>

namespace artwork {
namespace {

const QSizeF kDesign(pictureSize::trebleButton);
const QPointF kCentre(300, 285);
// The middle of the box; radius 266 plus half the 18-wide rim pen reaches 275, leaving 10 twips
// above and below and 25 at the sides.
constexpr double kRadius = 266;

// How one treble face looks: a domed disc with a rim, the dark faces of lit buttons dotted.
struct TrebleLook {
    QColor fill;
    QColor rim;
    bool dotted;
};

// Draws a round treble button face; the corners stay transparent.
void paintTrebleFace(QPainter& painter, const QRectF& target, const TrebleLook& look) {
    DesignScope scope(painter, target, kDesign);
    painter.setPen(QPen(look.rim, 18));
    painter.setBrush(domedBrush(look.fill, kCentre, kRadius));
    // One drawEllipse fills with the dome gradient and strokes the rim together; nothing is drawn
    // outside the circle, so the corners stay transparent.
    painter.drawEllipse(kCentre, kRadius, kRadius);
    if (!look.dotted)
        return;
    // A centre dot of radius 39.9 and eight of radius 23.94 every 45° on a circle of radius 159.6,
    // all 65% of the way to white.
    const QColor dot = blend(look.fill, Qt::white, 0.65);
    QPainterPath dots = circle(kCentre, kRadius * 0.15);
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4;
        const QPointF at = kCentre + QPointF(std::cos(angle), std::sin(angle)) * (kRadius * 0.6);
        dots.addPath(circle(at, kRadius * 0.09));
    }
    painter.fillPath(dots, dot);
}

// A treble pool: its control name and its light and dark faces.
struct TreblePool {
    Pool pool;
    const char* name;
    TrebleLook light;
    TrebleLook dark;
};

// Both helpers put the rim halfway to black; they differ only in the dots.
TrebleLook plain(const QColor& fill) {
    return {fill, blend(fill, Qt::black, 0.5), false};
}
TrebleLook dotted(const QColor& fill) {
    return {fill, blend(fill, Qt::black, 0.5), true};
}

const QColor kPurple(0x80, 0x00, 0x80);
const QColor kMagenta(0xf0, 0x30, 0xf0);
const QColor kBlue(0x00, 0x00, 0xc0);
const QColor kLightBlue(0x50, 0x9c, 0xff);
const QColor kBrown(0x80, 0x40, 0x00);
const QColor kLightBrown(0xd0, 0x94, 0x50);

// KnoflikVol spells its looks out: a white face and a near-black one, both with black rims and no
// dots.
const std::array<TreblePool, 8> kTreblePools{{
    {Pool::KnoflikVol,
     "imgKnoflikVol",
     {Qt::white, Qt::black, false},
     {QColor(0x18, 0x18, 0x18), Qt::black, false}},
    {Pool::KnofCerv, "imgKnofCerv", plain(QColor(0xff, 0x5a, 0x5a)), plain(QColor(0xa0, 0x00, 0x00))},
    {Pool::KnofTlakSvetly, "imgKnofTlakSvetly", plain(kMagenta), dotted(kMagenta)},
    {Pool::KnofTlakTmavy, "imgKnofTlakTmavy", plain(kPurple), dotted(kPurple)},
    {Pool::KnofTahSvetly, "imgKnofTahSvetly", plain(kLightBlue), dotted(kLightBlue)},
    {Pool::KnofTahTmavy, "imgKnofTahTmavy", plain(kBlue), dotted(kBlue)},
    {Pool::KnofHnedy, "imgKnofHnedy", plain(kBrown), dotted(kBrown)},
    {Pool::KnofSvetleHnedy, "imgKnofSvetleHnedy", plain(kLightBrown), dotted(kLightBrown)},
}};

Picture facePicture(const QString& name, const TrebleLook& look) {
    return Picture(
        name, [look](QPainter& painter, const QRectF& target) { paintTrebleFace(painter, target, look); });
}

} // namespace

Picture trebleFace(Pool pool, int index) {
    static const auto faces = [] {
        // Built once on the first call; the (0) and (1) suffixes follow the pool control names.
        std::array<std::array<Picture, 2>, kTreblePools.size()> made;
        for (std::size_t i = 0; i < kTreblePools.size(); ++i) {
            const QString name = QString::fromLatin1(kTreblePools[i].name);
            made[i][0] = facePicture(name + QStringLiteral("(0)"), kTreblePools[i].light);
            made[i][1] = facePicture(name + QStringLiteral("(1)"), kTreblePools[i].dark);
        }
        return made;
    }();
    // Checked before the search, so an index such as 2 or −1 gives a null picture for every pool,
    // which poolPicture turns into a Failure.
    if (index < 0 || index > 1)
        return {};
    for (std::size_t i = 0; i < kTreblePools.size(); ++i) {
        if (kTreblePools[i].pool == pool)
            return faces[i][static_cast<std::size_t>(index)];
    }
    return {};
}

Picture staffPressedFace() {
    // A plain red disc with a dark red rim and no dots, built once on the first call.
    static const Picture face = facePicture(QStringLiteral("bitmap 102"),
                                            {QColor(0xe8, 0x00, 0x00), QColor(0x60, 0x00, 0x00), false});
    return face;
}

} // namespace artwork
