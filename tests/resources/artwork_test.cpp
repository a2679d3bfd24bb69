/*
 * Checks the artwork lookups: pool pictures chosen by pool and face index, numbered bitmaps, and
 * the design pictures. Each must carry the expected name, compare equal only by that name, and
 * fail with number 340 or 326 on a bad index. Each must also draw properly at the size of its
 * control. The kPools table drives the pool tests. render() paints a Picture onto a transparent
 * image, and inkRows(), hasInk() and cornersTransparent() measure the result. pixels() turns a
 * control's twip size into the image size, and allPictures() pairs each picture with the size it
 * is drawn for.
 */
#include "platform/failure.h"
#include "resources/artwork.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// One pool, the name prefix its pictures carry, and how many faces it has: valid indexes run from
// 0 to faces − 1. allPictures draws two-face pools at trebleButton size and one-face pools at
// bassButton size.
struct PoolCase {
    Pool pool;
    const char* name;
    int faces;
};

// Eight two-face pools and thirteen one-face pools, 29 pictures in all.
const PoolCase kPools[] = {
    {Pool::KnoflikVol, "imgKnoflikVol", 2},
    {Pool::KnofCerv, "imgKnofCerv", 2},
    {Pool::KnofTlakSvetly, "imgKnofTlakSvetly", 2},
    {Pool::KnofTlakTmavy, "imgKnofTlakTmavy", 2},
    {Pool::KnofTahSvetly, "imgKnofTahSvetly", 2},
    {Pool::KnofTahTmavy, "imgKnofTahTmavy", 2},
    {Pool::KnofHnedy, "imgKnofHnedy", 2},
    {Pool::KnofSvetleHnedy, "imgKnofSvetleHnedy", 2},
    {Pool::BaVol, "imgBaVol", 1},
    {Pool::BaVolC, "imgBaVolC", 1},
    {Pool::BaVolMriz, "imgBaVolMriz", 1},
    {Pool::BaTlak1, "imgBaTlak1", 1},
    {Pool::BaTlakC, "imgBaTlakC", 1},
    {Pool::BaTlakMriz, "imgBaTlakMriz", 1},
    {Pool::BaTah1, "imgBaTah1", 1},
    {Pool::BaTahC, "imgBaTahC", 1},
    {Pool::BaTahMriz, "imgBaTahMriz", 1},
    {Pool::BaCerv1, "imgBaCerv1", 1},
    {Pool::BaCerv2, "imgBaCerv2", 1},
    {Pool::BaStiskC, "imgBaStiskC", 1},
    {Pool::BaStiskMriz, "imgBaStiskMriz", 1},
};

// Renders `picture` into a transparent image of `size` pixels.
QImage render(const Picture& picture, QSize size) {
    // A premultiplied ARGB format keeps alpha. Filling with transparent first leaves every pixel
    // the picture does not touch at alpha 0, which the corner and ink checks depend on.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The target rectangle spans the whole image from the origin, so the picture is scaled to fill
    // the size it was given.
    picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The rows from the first to the last that hold a visible pixel, as a fraction of the image height.
std::pair<double, double> inkRows(const QImage& image) {
    // first starts past the last row and last at −1, so an image with no ink returns (1.0, 0.0)
    // and hasInk sees 0.
    int first = image.height(), last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only alpha above 128 counts as ink, so faint antialiased fringes are ignored. One
            // such pixel is enough to mark the row, hence the break.
            if (qAlpha(image.pixel(x, y)) > 128) {
                first = std::min(first, y);
                last = y;
                break;
            }
        }
    }
    // The bottom is exclusive through last + 1: with height 10 and ink on rows 3 to 6, the result
    // is (0.3, 0.7).
    return {double(first) / image.height(), double(last + 1) / image.height()};
}

bool hasInk(const QImage& image) {
    // The second value is above 0 only when last reached 0 or more, meaning at least one row held
    // a pixel with alpha over 128.
    return inkRows(image).second > 0;
}

bool cornersTransparent(const QImage& image) {
    // r and b are the last column and the last row. Each of the four corner pixels must have alpha
    // exactly 0, so even a faint edge there fails.
    const int r = image.width() - 1, b = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)}) {
        if (qAlpha(image.pixel(corner)) != 0)
            return false;
    }
    return true;
}

// The control size in pixels at 15 twips a pixel, times `scale`.
QSize pixels(QSize twips, int scale) {
    // Divides after multiplying so the scale is applied before the twip-to-pixel step. For
    // example, a 300 × 255 twip size gives 20 × 17 pixels at scale 1 and 80 × 68 at scale 4.
    return twips * scale / 15;
}

// If call returns normally, a non-fatal failure is recorded. A thrown Failure has its number and
// source checked. Any other exception type propagates out of the test.
void expectFailure(int number, const char* source, const std::function<void()>& call) {
    try {
        call();
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number(), number);
        EXPECT_EQ(failure.source(), source);
    }
}

// For example, KnofTlakTmavy index 1 must be named "imgKnofTlakTmavy(1)".
TEST(Artwork, PoolPicturesAreNamedAfterTheirPoolAndIndex) {
    for (const auto& c : kPools) {
        for (int index = 0; index < c.faces; ++index)
            EXPECT_EQ(poolPicture(c.pool, index).name(), QStringLiteral("%1(%2)").arg(c.name).arg(index));
    }
}

// Both one past the last face and −1 must fail with 340 from "poolPicture", for every pool.
TEST(Artwork, PoolIndexOutsideThePoolFails) {
    for (const auto& c : kPools) {
        expectFailure(340, "poolPicture", [&] { poolPicture(c.pool, c.faces); });
        expectFailure(340, "poolPicture", [&] { poolPicture(c.pool, -1); });
    }
}

// The last line checks that bitmap 133 and naturalPicture, both drawn at natural size, are still
// different pictures.
TEST(Artwork, PicturesCompareByName) {
    EXPECT_EQ(poolPicture(Pool::KnofTlakTmavy, 1), poolPicture(Pool::KnofTlakTmavy, 1));
    EXPECT_FALSE(poolPicture(Pool::KnofTlakTmavy, 1) == poolPicture(Pool::KnofTlakTmavy, 0));
    EXPECT_FALSE(poolPicture(Pool::BaTlakC, 0) == poolPicture(Pool::BaTahC, 0));
    EXPECT_EQ(bitmap(131), bitmap(131));
    EXPECT_FALSE(bitmap(133) == naturalPicture());
}

// Every known id gives the name "bitmap <id>".
TEST(Artwork, BitmapsByNumber) {
    for (const int id : {102, 122, 123, 124, 131, 132, 133})
        EXPECT_EQ(bitmap(id).name(), QStringLiteral("bitmap %1").arg(id));
}

// 0 and the ids directly beside known ones must all fail with 326 from "LoadResPicture".
TEST(Artwork, UnknownBitmapFails) {
    for (const int id : {0, 101, 103, 121, 125, 130, 134})
        expectFailure(326, "LoadResPicture", [id] { bitmap(id); });
}

TEST(Artwork, DesignPicturesAreNamedAfterTheirControls) {
    EXPECT_EQ(notePicture().name(), "imgNota");
    EXPECT_EQ(sharpPicture().name(), "imgKrizek");
    EXPECT_EQ(flatPicture().name(), "imgBecko");
    EXPECT_EQ(naturalPicture().name(), "picOdrazka");
    EXPECT_EQ(trebleClefPicture().name(), "imgHousKlic");
}

// Every picture with the control size it is drawn for.
std::vector<std::pair<Picture, QSize>> allPictures() {
    // Holds 29 pool pictures, 7 bitmaps and 5 design pictures, 41 pairs in all. Bitmaps 123 and
    // 124 share the pageNote size.
    std::vector<std::pair<Picture, QSize>> all;
    for (const auto& c : kPools) {
        for (int index = 0; index < c.faces; ++index)
            all.emplace_back(poolPicture(c.pool, index),
                             c.faces == 2 ? pictureSize::trebleButton : pictureSize::bassButton);
    }
    all.emplace_back(bitmap(102), pictureSize::trebleButton);
    all.emplace_back(bitmap(122), pictureSize::flat);
    all.emplace_back(bitmap(123), pictureSize::pageNote);
    all.emplace_back(bitmap(124), pictureSize::pageNote);
    all.emplace_back(bitmap(131), pictureSize::sharp);
    all.emplace_back(bitmap(132), pictureSize::flat);
    all.emplace_back(bitmap(133), pictureSize::natural);
    all.emplace_back(notePicture(), pictureSize::entryNote);
    all.emplace_back(sharpPicture(), pictureSize::sharp);
    all.emplace_back(flatPicture(), pictureSize::flat);
    all.emplace_back(naturalPicture(), pictureSize::natural);
    all.emplace_back(trebleClefPicture(), pictureSize::trebleClef);
    return all;
}

// Each of the 41 pictures is drawn at scales 1 and 4. Each drawing must hold some ink and have
// four fully transparent corners, and a failure names the picture and the scale.
TEST(Artwork, EveryPictureDrawsWithTransparentCornersAtAnySize) {
    for (const auto& [picture, size] : allPictures()) {
        for (const int scale : {1, 4}) {
            const QImage image = render(picture, pixels(size, scale));
            EXPECT_TRUE(hasInk(image)) << picture.name().toStdString() << " x" << scale;
            EXPECT_TRUE(cornersTransparent(image)) << picture.name().toStdString() << " x" << scale;
        }
    }
}

// QImage equality compares pixels, so face 0 and face 1 of each two-face pool must differ
// somewhere at treble button size.
TEST(Artwork, DarkTrebleFacesDifferFromLightOnes) {
    for (const auto& c : kPools) {
        if (c.faces == 2) {
            const QSize size = pixels(pictureSize::trebleButton, 1);
            EXPECT_NE(render(poolPicture(c.pool, 0), size), render(poolPicture(c.pool, 1), size)) << c.name;
        }
    }
}

TEST(Artwork, StemsOfSignsShowSolidAtFullSize) {
    // A row 45 twips below the Top crosses the stems and nothing else: two of the sharp's, one of the
    // others'.
    const struct {
        Picture picture;
        QSize size;
        int stems;
    } signs[] = {
        {sharpPicture(), pictureSize::sharp, 2},     {bitmap(131), pictureSize::sharp, 2},
        {flatPicture(), pictureSize::flat, 1},       {bitmap(122), pictureSize::flat, 1},
        {naturalPicture(), pictureSize::natural, 1},
    };
    for (const auto& sign : signs) {
        // At scale 1 one pixel is 15 twips, so 45 twips below the Top is pixel row 3, the row read
        // below.
        const QImage image = render(sign.picture, pixels(sign.size, 1));
        // Only fully opaque pixels are counted, so the antialiased edges of a stem do not add to
        // the count.
        int solid = 0;
        for (int x = 0; x < image.width(); ++x)
            solid += qAlpha(image.pixel(x, 3)) == 255 ? 1 : 0;
        EXPECT_EQ(solid, sign.stems) << sign.picture.name().toStdString();
    }
}

TEST(Artwork, NotesAndSignsCentreOnTheirLine) {
    // How far below its control's Top the line of a note or sign runs, where the staves place them.
    const struct {
        Picture picture;
        QSize size;
        double line;
    } glyphs[] = {
        {notePicture(), pictureSize::entryNote, 40}, {bitmap(123), pictureSize::pageNote, 37},
        {bitmap(124), pictureSize::pageNote, 37},    {sharpPicture(), pictureSize::sharp, 143},
        {bitmap(131), pictureSize::sharp, 150},      {naturalPicture(), pictureSize::natural, 150},
        {bitmap(133), pictureSize::natural, 150},
    };
    for (const auto& glyph : glyphs) {
        // Scale 8 gives finer rows. inkRows returns the top and bottom of the ink as fractions of
        // the image height.
        const auto [top, bottom] = inkRows(render(glyph.picture, pixels(glyph.size, 8)));
        // The mid-fraction times the control height in twips is where the ink centres below the
        // Top. For example, ink from 0.25 to 0.75 of a 300-twip control centres at 150. It must
        // lie within 4 twips of line.
        EXPECT_NEAR((top + bottom) / 2 * glyph.size.height(), glyph.line, 4)
            << glyph.picture.name().toStdString();
    }
}

} // namespace
