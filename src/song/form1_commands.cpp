// The design of the commands, the grip text and the interval columns.
#include "song/form1.h"

namespace {
// Middle column between the treble keyboard and the piano keys.
constexpr int middleLeft = 7560;
// A Tlak/Tah pair splits the middle column. Its right button starts at 7560 + 1455 - 705 = 8310,
// leaving a gap of 45 between the halves.
constexpr int middleWidth = 1455;
constexpr int halfWidth = 705;
constexpr int buttonHeight = 375;
// Top-to-top distance of consecutive rows: a 375 button plus a gap of 45.
constexpr int rowStep = 420;
constexpr int songLeft = 120;

const OleColor gripTextColor = 0x4040;
const OleColor lyricColor = 0xFF0000;

// Always sets the caption as well, so a call without one clears any caption the control had.
void place(Control& control, int left, int top, int width, int height, const QString& caption = {}) {
    control.move(left, top, width, height);
    control.setCaption(caption);
}

// A pointSize of 0 or less keeps the control's current size and only makes the font bold.
void setBold(Control& control, double pointSize = 0) {
    QFont font = control.font();
    font.setBold(true);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    control.setFont(font);
}

// Fifteen names, one for each index 0..14 of the interval buttons.
const char* const intervalNames[] = {"Prima",    "Sekunda",   "Tercie",     "Kvarta",      "Kvinta",
                                     "Sexta",    "Septima",   "Oktáva",     "Nóna",        "Decima",
                                     "Undecima", "Duodecima", "Tercdecima", "Kvartdecima", "Kvintdecima"};

// Rows 0..10 step 480 from 3480 and rows 11..14 step 360 from 8640. So row 10 is at 8280, row 11
// at 8640 and row 14 at 9720.
int intervalTop(int i) {
    return i <= 10 ? 3480 + 480 * i : 8640 + 360 * (i - 11);
}
} // namespace

ControlArray<CommandButton> Form1::makeSoundButtons() {
    static const char* const captions[] = {"Mp3", "Midi", "Wav"};
    ControlArray<CommandButton> buttons;
    for (int i = 0; i <= 2; ++i) {
        auto& button =
            buttons.add(i, std::make_unique<CommandButton>(client(), QStringLiteral("cmdZvuk"), i));
        // The three buttons stand at left 3120 with tops 120, 600 and 1080.
        place(button, 3120, 120 + 480 * i, 615, 375, QString::fromUtf8(captions[i]));
        button.setVisible(false);
    }
    return buttons;
}

ControlArray<CommandButton> Form1::makeIntervalButtons(const QString& name, int left) {
    ControlArray<CommandButton> buttons;
    for (int i = 0; i <= 14; ++i) {
        auto& button = buttons.add(i, std::make_unique<CommandButton>(client(), name, i));
        place(button, left, intervalTop(i), 975, 375, QString::fromUtf8(intervalNames[i]));
        // Only Prima, index 0, stays disabled; the other fourteen are enabled.
        button.setEnabled(i != 0);
    }
    return buttons;
}

ControlArray<CheckBox> Form1::makeIntervalPins(const QString& name, int left) {
    ControlArray<CheckBox> pins;
    for (int i = 0; i <= 14; ++i) {
        auto& pin = pins.add(i, std::make_unique<CheckBox>(client(), name, i));
        pin.move(left, intervalTop(i), 255, 370);
        pin.setEnabled(i != 0);
    }
    return pins;
}

ControlArray<Label> Form1::makeLyricStrip() {
    ControlArray<Label> slots;
    for (int k = 0; k <= 4; ++k) {
        auto& slot = slots.add(k, std::make_unique<Label>(client(), QStringLiteral("lblSlabika"), k));
        slot.move(120, 5400 + 360 * k, 975, 255);
        // Five labels stack 360 apart from 5400 to 6840. The middle one, index 2, is red and the
        // others take lyricColor.
        slot.setForeColor(k == 2 ? oleColor::red : lyricColor);
        QFont font = slot.font();
        font.setPointSizeF(9.75);
        slot.setFont(font);
    }
    return slots;
}

void Form1::designSongCommands() {
    place(cmdNovaSkladba, songLeft, 120, middleWidth, buttonHeight, QStringLiteral("Nová píseň"));
    place(cmdEdit, songLeft, 540, middleWidth, buttonHeight, QStringLiteral("Otevřít"));
    place(cmdEndEdit, songLeft, 960, middleWidth, buttonHeight, QStringLiteral("Konec písničky"));
    // Of the song commands, only this button starts disabled. Combo1 under it starts disabled as
    // well.
    cmdEndEdit.setEnabled(false);
    place(Combo1, songLeft, 1500, middleWidth, 315);
    Combo1.setEnabled(false);
    place(lblLadeni, songLeft, 1860, middleWidth, 255, QStringLiteral("Varimon12"));
    lblLadeni.setVisible(false);

    place(lblPoradiHmatu, middleLeft, 120, middleWidth, 255, QStringLiteral("Pořadí hmatu"));
    lblPoradiHmatu.setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    place(lblTon, middleLeft, 375, middleWidth, 330, QStringLiteral("1"));
    lblTon.setAlignment(Qt::AlignCenter);
    lblTon.setBorder(true);
    setBold(lblTon, 11);
    place(cmdOPrg, 120, 7200, 975, 255, QStringLiteral("O programu"));
    // Placed at the lower left and hidden at design.
    cmdOPrg.setVisible(false);
}

void Form1::designReading() {
    int top = 1860;
    // Captures top by reference, so each call places its controls at the current top and then
    // advances it by rowStep. The order of the calls below is therefore the order on screen.
    const auto row = [&top](CommandButton& button, const QString& caption) {
        place(button, middleLeft, top, middleWidth, buttonHeight, caption);
        button.setEnabled(false);
        top += rowStep;
    };
    const auto pair = [&top](CommandButton& left, const QString& leftCaption, CommandButton& right,
                             const QString& rightCaption) {
        place(left, middleLeft, top, halfWidth, buttonHeight, leftCaption);
        place(right, middleLeft + middleWidth - halfWidth, top, halfWidth, buttonHeight, rightCaption);
        left.setEnabled(false);
        right.setEnabled(false);
        top += rowStep;
    };
    row(cmdPrvni, QStringLiteral("První"));
    row(cmdPredchozi, QStringLiteral("Předchozí"));
    row(cmdDalsi, QStringLiteral("Další"));
    row(cmdPosledni, QStringLiteral("Poslední"));
    // The first four rows land at 1860, 2280, 2700 and 3120. This gap moves the Tlak/Tah pair to
    // 3540 + 60 = 3600.
    top += 60;
    pair(cmdReadTlak, QStringLiteral("Tlak"), cmdReadTah, QStringLiteral("Tah"));
    row(cmdDalsiTlak, QStringLiteral("Další tlak"));
    row(cmdDalsiTah, QStringLiteral("Další tah"));
    row(cmdPredTlak, QStringLiteral("Před- chozí tlak"));
    row(cmdPredTah, QStringLiteral("Před- chozí tah"));
    // After the four single rows at 4020..5280, this gap puts the Zpět/? pair at 5760 and cmdTimer
    // at 6180.
    top += 60;
    // cmdJakDalZpet takes the left half and cmdJakDal the right half, the reverse of the argument
    // names' declaration order.
    pair(cmdJakDalZpet, QStringLiteral("Zpět"), cmdJakDal, QStringLiteral("?"));
    row(cmdTimer, QStringLiteral("Automat"));
    // top is now 6600, so lblTempo sits at 6600 + 375 = 6975, directly under the slider.
    place(Slider1, middleLeft, top, middleWidth, buttonHeight);
    Slider1.setRange(-5, 5);
    Slider1.setValue(0);
    Slider1.setVisible(false);
    place(lblTempo, middleLeft, top + buttonHeight, middleWidth, 255, QStringLiteral("<--- Tempo --->"));
    lblTempo.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTempo.setVisible(false);
    Timer1.setInterval(2000);
    Timer1.setEnabled(false);
}

void Form1::designEntry() {
    // cmdStupnice at 780 and the Tah/Tlak pair at 1260 fill the middle column above the reading
    // rows that start at 1860.
    place(cmdStupnice, middleLeft, 780, middleWidth, buttonHeight, QStringLiteral("Vyberte tóninu"));
    place(cmdTah, middleLeft, 1260, halfWidth, buttonHeight, QStringLiteral("< Tah"));
    place(cmdTlak, middleLeft + middleWidth - halfWidth, 1260, halfWidth, buttonHeight,
          QStringLiteral("> Tlak"));
    place(cmdTlakNoty, 2640, 9000, 1095, buttonHeight, QStringLiteral("> Tlak"));
    place(cmdTahNoty, 2640, 9480, 1095, buttonHeight, QStringLiteral("< Tah"));
    for (CommandButton* button : {&cmdTlak, &cmdTah, &cmdTlakNoty, &cmdTahNoty})
        button->setEnabled(false);
}

void Form1::designReleases() {
    // The release buttons are the only command group designed without being disabled.
    place(cmdUvolBasy, 0, 4440, 1215, 255, QStringLiteral("Uvolnit basy"));
    place(cmdUvolDiskant, 0, 4800, 1215, 255, QStringLiteral("Uvolnit diskant"));
    place(cmdUvolKnofl, 0, 5160, 1215, 255, QStringLiteral("Uvolnit vše"));
    place(cmdUvolNoty, 120, 9720, 1095, 255, QStringLiteral("Uvolnit noty"));
    place(cmdUvolniPultony, 1200, 9720, 255, 255, QStringLiteral("b"));
    place(cmdUvolOdrazky, 120, 10080, 1335, 255, QStringLiteral("Uvolnit odrážky"));
}

void Form1::designGripText() {
    place(lblPopisD, 7920, 8760, 1095, 255, QStringLiteral("Diskant:"));
    place(lblTony, 7920, 9000, 1095, 2295);
    place(lblPopisB, 1680, 600, 1335, 255, QStringLiteral("Basy:"));
    place(lblBasy, 1680, 840, 1335, 735);
    // The heading labels and the grip text under them share gripTextColor.
    for (Label* label : {&lblPopisD, &lblTony, &lblPopisB, &lblBasy})
        label->setForeColor(gripTextColor);
    setBold(lblPopisD);
    setBold(lblPopisB);
    lblPopisD.setVisible(false);
    lblPopisB.setVisible(false);
    place(lblZapsanaStupnice, 7680, 8040, 1455, 255, QStringLiteral("Zapsaná stupnice:"));
    place(lblStupnice, 7680, 8280, 1455, 375);
    lblStupnice.setForeColor(oleColor::highlight);
    setBold(lblStupnice);

    // The headings stand just right of their interval columns' left edges, 12120 and 13680, at top
    // 3120 above the first row at 3480.
    place(lblVrchni, 12240, 3120, 855, 255, QStringLiteral("Vrchní"));
    place(lblSpodni, 13800, 3120, 855, 255, QStringLiteral("Spodní"));
}
