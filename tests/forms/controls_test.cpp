/*
 * Unit tests for single controls and helpers from the forms library: twip geometry and the pixel
 * rectangle it gives, Line ends, ControlArray lookups that fail with error 340, click rules of
 * ComboBox and CommandButton, the disabled text colour, Timer state, how a back colour is painted,
 * and when a painted Image repaints. innerColours reads the colours the host shows inside a
 * control, and PaintCount counts the paint events a host receives.
 */
#include "forms/control_array.h"
#include "forms/control_container.h"
#include "forms/painted_controls.h"
#include "forms/standard_controls.h"
#include "forms/timer.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// The colours of the pixels inside `control`, a two-pixel edge left out, as the screen shows them.
QSet<QRgb> innerColours(const Control& control) {
    // Grabs just the control's rectangle from its host widget.
    const QImage image = control.host()->grab(control.rectInHost()).toImage();
    QSet<QRgb> colours;
    // Skips two pixels on every side so an edge or frame does not add colours.
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x)
            colours.insert(image.pixel(x, y) & RGB_MASK);
    }
    return colours;
}

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    // Installed by the constructor on the watched widget.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // Returning false lets the widget still handle every event it watches.
        return false;
    }
};

Picture plainPicture(const char* name) {
    // Pictures made here differ only in name; each one fills its target with red.
    return Picture(QString::fromLatin1(name),
                   [](QPainter& painter, const QRectF& target) { painter.fillRect(target, Qt::red); });
}
} // namespace

TEST(Controls, KeepTwipsAndPlaceTheirWidgetInPixels) {
    ControlContainer container;
    Image image(&container, QStringLiteral("imgDiskant"), 1);
    // 6000, 9720, 600 and 570 twips are 400, 648, 40 and 38 pixels at 15 twips per pixel. The
    // later top of 9727 is 648.47 pixels and still places the widget at 648, while top() keeps the
    // exact twips.
    image.move(6000, 9720, 600, 570);
    image.setTop(9727);
    EXPECT_EQ(image.top(), 9727);
    EXPECT_EQ(image.rectInHost(), QRect(400, 648, 40, 38));
}

TEST(Controls, LineSpansItsEnds) {
    ControlContainer container;
    Line line(&container, QStringLiteral("LinOsnova"), 0);
    line.setEnds(1500, 9600, 4500, 9600);
    EXPECT_EQ(line.left(), 1500);
    EXPECT_EQ(line.top(), 9600);
    // 3000 twips lie between the ends, plus 15, one pixel at 15 twips per pixel.
    EXPECT_EQ(line.width(), 3015);
}

TEST(Controls, MissingArrayElementIsFailure340) {
    ControlContainer container;
    ControlArray<Label> labels;
    // Only index 5 exists, so looking up 50 must throw a Failure numbered 340.
    labels.add(5, std::make_unique<Label>(&container, QStringLiteral("lbl"), 5));
    EXPECT_EQ(labels(5).index(), 5);
    try {
        labels(50);
        // Reached only when no exception was thrown.
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number(), 340);
    }
}

TEST(Controls, ComboClickFiresOnlyForAChoice) {
    ControlContainer container;
    ComboBox combo(&container, QStringLiteral("Combo1"));
    int clicks = 0;
    combo.onClick = [&] {
        ++clicks;
    };
    combo.addItem(QStringLiteral("Varimon XII"));
    combo.addItem(QStringLiteral("List2"));
    // Setting the text to a listed item does not fire onClick; only choose does.
    combo.setText(QStringLiteral("List2"));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(combo.text(), "List2");
    combo.choose(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo.text(), "Varimon XII");
}

TEST(Controls, DisabledButtonIgnoresClicks) {
    ControlContainer container;
    CommandButton button(&container, QStringLiteral("cmdDalsi"));
    int clicks = 0;
    button.onClick = [&] {
        ++clicks;
    };
    button.setEnabled(false);
    button.click();
    button.setEnabled(true);
    button.click();
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, DisabledButtonTextIsGreyedEvenWithItsOwnColours) {
    ControlContainer container;
    CommandButton button(&container, QStringLiteral("cmdEndEdit"));
    button.setForeColor(oleColor::red);
    const QPalette palette = button.widget()->palette();
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::ButtonText), oleColor::toQColor(oleColor::red));
    // Even with its own fore colour, the disabled text must differ from the enabled one.
    EXPECT_NE(palette.color(QPalette::Disabled, QPalette::ButtonText), oleColor::toQColor(oleColor::red));
}

TEST(Controls, TimerRunsOnlyWhenEnabledWithAnInterval) {
    Timer timer;
    timer.setInterval(2000);
    // An interval alone does not start the timer; it must also be enabled.
    EXPECT_FALSE(timer.enabled());
    timer.setEnabled(true);
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.interval(), 2000);
}

TEST(Controls, ABackColourShowsExactlyAndFlat) {
    struct Case {
        OleColor stored;
        QRgb shown;
    };
    // OLE colours hold blue in the high byte and QRgb holds red there, so 0xC00000 shows as
    // 0x0000C0 and 0x4080 as 0x804000; the system colour inactiveBorder is expected as 0xD4D0C8.
    const Case cases[] = {{0xC00000, 0x0000C0},
                          {0x800080, 0x800080},
                          {0x4080, 0x804000},
                          {oleColor::inactiveBorder, 0xD4D0C8},
                          {0xFFFFFF, 0xFFFFFF}};
    for (const Case& c : cases) {
        // One container per control so each grab shows only that control.
        ControlContainer buttonContainer;
        ControlContainer labelContainer;
        CommandButton key(&buttonContainer, QStringLiteral("cmdKlavesa"), 1);
        Label label(&labelContainer, QStringLiteral("lblTonKlav"), 1);
        for (Control* control : std::initializer_list<Control*>{&key, &label}) {
            control->move(0, 0, 1575, 255);
            control->setBackColor(c.stored);
            // Exactly one colour inside the edge means a flat fill with no gradient or shading.
            EXPECT_EQ(innerColours(*control), QSet<QRgb>{c.shown})
                << control->name().toStdString() << " " << std::hex << c.stored;
        }
    }
}

TEST(Controls, APaintedControlRepaintsOnlyWhenACommandLeftItLookingOtherwise) {
    struct Case {
        const char* step;
        std::vector<const char*> pictures; // set one after another within one command
        std::vector<const char*> captions;
        bool repainted;
    };
    const Case cases[] = {
        {"the same picture", {"A"}, {}, false},
        {"taken away and given back", {"B", "A"}, {}, false},
        {"another picture", {"B"}, {}, true},
        {"the same caption", {}, {"1"}, false},
        {"caption cleared and written again", {}, {"", "1"}, false},
        {"another caption", {}, {"2"}, true},
    };
    for (const Case& c : cases) {
        ControlContainer container;
        container.resize(200, 200);
        Image image(&container, QStringLiteral("imgDiskant"), 1);
        image.move(0, 0, 600, 570);
        image.setPicture(plainPicture("A"));
        image.setCaption(QStringLiteral("1"));
        container.show();
        QApplication::processEvents();
        // Counting starts after the first show, so the initial paint is not counted.
        const PaintCount count(image.host());
        for (const char* name : c.pictures)
            image.setPicture(plainPicture(name));
        for (const char* caption : c.captions)
            image.setCaption(QString::fromLatin1(caption));
        // Processing twice lets an update queued during the first pass arrive as well.
        QApplication::processEvents();
        QApplication::processEvents();
        // Traced: in the case that sets B and then A, the picture ends as it started, so no
        // repaint is expected.
        EXPECT_EQ(count.paints > 0, c.repainted) << c.step;
    }
}
