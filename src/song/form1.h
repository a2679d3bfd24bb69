/*
 * Declares the main window and the order in which it is built. Members are constructed in
 * declaration order before the constructor body runs: first the controls and the arrays their
 * make* functions return, then the window's own state, then the subsystems, each handed the
 * finished window. The constructor's design* steps then place, caption and enable the single
 * controls and menu items. Some make* functions read arrays declared above them, so moving a
 * declaration can hand a function or subsystem a member not yet built. Destruction runs in
 * reverse, so the subsystems go before the controls they wired.
 */
#pragma once

#include "dialogs/about_box.h"
#include "dialogs/key_dialog.h"
#include "dialogs/sound_buttons.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/menu_item.h"
#include "forms/painted_controls.h"
#include "forms/standard_controls.h"
#include "forms/timer.h"
#include "music/cls_intervaly.h"
#include "music/cls_noty_zapis.h"
#include "music/varimon12.h"
#include "reading/bass_display.h"
#include "reading/grip_display.h"
#include "reading/grip_labels.h"
#include "reading/interval_display.h"
#include "reading/navigation.h"
#include "reading/navigation_state.h"
#include "reading/read_commands.h"
#include "reading/staff_page.h"
#include "recording/bass_entry.h"
#include "recording/entry_staff.h"
#include "recording/grip_writer.h"
#include "recording/release_commands.h"
#include "recording/staff_drag.h"
#include "recording/treble_entry.h"
#include "resources/artwork.h"
#include "song/grip_commands.h"
#include "song/instrument_view.h"
#include "song/keyboard_layout.h"
#include "song/main_menu.h"
#include "song/song_lifecycle.h"
#include "song/start_up.h"

#include <QKeySequence>
#include <QMenu>
#include <memory>
#include <optional>

// The main window: the instrument (treble buttons, piano keys, bass buttons), the entry staff, the staff
// page and every command of the program. Controls keep their design names; the subsystems work on them.
class Form1 : public Form {
public:
    // Every member below already exists when its body runs, so the design steps only change
    // places, captions and states.
    Form1();
    ~Form1() override;

    // Shows or hides the window; hidden, it has left its place to another window of the program.
    void setVisible(bool visible) override;
    // True while the window is hidden for another window shown in its place.
    bool hiddenForWindow() const { return hiddenForWindow_; }

    // --- Song commands ---
    CommandButton cmdNovaSkladba{client(), QStringLiteral("cmdNovaSkladba")};
    // The song column stacks cmdNovaSkladba, cmdEdit and cmdEndEdit 420 apart from top 120. Of the
    // three, only cmdEndEdit starts disabled.
    CommandButton cmdEdit{client(), QStringLiteral("cmdEdit")};
    CommandButton cmdEndEdit{client(), QStringLiteral("cmdEndEdit")};
    // Designed without a caption and disabled, under the three song buttons.
    ComboBox Combo1{client(), QStringLiteral("Combo1")};
    // Designed hidden, with the caption Varimon12.
    Label lblLadeni{client(), QStringLiteral("lblLadeni")};
    Label lblPoradiHmatu{client(), QStringLiteral("lblPoradiHmatu")};
    // Bold 11 points, bordered and centred, with the design caption 1.
    Label lblTon{client(), QStringLiteral("lblTon")};
    // Three buttons indexed 0..2 with the captions Mp3, Midi and Wav, all hidden at design.
    ControlArray<CommandButton> cmdZvuk = makeSoundButtons();

    // --- Reading ---
    CommandButton cmdPrvni{client(), QStringLiteral("cmdPrvni")};
    CommandButton cmdPredchozi{client(), QStringLiteral("cmdPredchozi")};
    CommandButton cmdDalsi{client(), QStringLiteral("cmdDalsi")};
    CommandButton cmdPosledni{client(), QStringLiteral("cmdPosledni")};
    CommandButton cmdReadTlak{client(), QStringLiteral("cmdReadTlak")};
    CommandButton cmdReadTah{client(), QStringLiteral("cmdReadTah")};
    CommandButton cmdDalsiTlak{client(), QStringLiteral("cmdDalsiTlak")};
    CommandButton cmdDalsiTah{client(), QStringLiteral("cmdDalsiTah")};
    CommandButton cmdPredTlak{client(), QStringLiteral("cmdPredTlak")};
    CommandButton cmdPredTah{client(), QStringLiteral("cmdPredTah")};
    CommandButton cmdJakDal{client(), QStringLiteral("cmdJakDal")};
    CommandButton cmdJakDalZpet{client(), QStringLiteral("cmdJakDalZpet")};
    CommandButton cmdTimer{client(), QStringLiteral("cmdTimer")};
    // Range -5..5, starting at 0. It is hidden together with lblTempo, which sits just under it.
    Slider Slider1{client(), QStringLiteral("Slider1")};
    Label lblTempo{client(), QStringLiteral("lblTempo")};
    // Unlike the other controls it is not made on client(). It is designed disabled, with interval
    // 2000.
    Timer Timer1;

    // --- Grip entry ---
    CommandButton cmdStupnice{client(), QStringLiteral("cmdStupnice")};
    CommandButton cmdTlak{client(), QStringLiteral("cmdTlak")};
    // cmdTah takes the left half of the row at 7560 and cmdTlak the right half at 8310. Both start
    // disabled.
    CommandButton cmdTah{client(), QStringLiteral("cmdTah")};
    CommandButton cmdTlakNoty{client(), QStringLiteral("cmdTlakNoty")};
    // The second Tlak/Tah pair stands at left 2640. All four direction buttons start disabled,
    // while the release buttons below start enabled.
    CommandButton cmdTahNoty{client(), QStringLiteral("cmdTahNoty")};
    Label lblNoty{client(), QStringLiteral("lblNoty")};

    // --- Release commands ---
    CommandButton cmdUvolBasy{client(), QStringLiteral("cmdUvolBasy")};
    CommandButton cmdUvolDiskant{client(), QStringLiteral("cmdUvolDiskant")};
    CommandButton cmdUvolKnofl{client(), QStringLiteral("cmdUvolKnofl")};
    CommandButton cmdUvolNoty{client(), QStringLiteral("cmdUvolNoty")};
    CommandButton cmdUvolniPultony{client(), QStringLiteral("cmdUvolniPultony")};
    CommandButton cmdUvolOdrazky{client(), QStringLiteral("cmdUvolOdrazky")};

    // --- Treble keyboard: button faces under their click labels, piano keys with tone names ---
    ControlArray<Image> imgDiskant = makeTrebleFaces(QStringLiteral("imgDiskant"), false);
    // Only buttons for which treble::hasDuplicate holds get an entry here, so its indexes have
    // gaps. lblSynchro copies those indexes, so this array must stay above it.
    ControlArray<Image> imgDiskantPom = makeTrebleFaces(QStringLiteral("imgDiskantPom"), true);
    // Built by walking imgDiskant, so it must stay declared after it. Each label shares its face's
    // index and corner.
    ControlArray<Label> lbl = makeTrebleLabels(QStringLiteral("lbl"), false);
    ControlArray<Label> lblSynchro = makeTrebleLabels(QStringLiteral("lblSynchro"), true);
    // One key per treble button, indexed 1..treble::buttonCount. Tag 1 marks a dark key.
    ControlArray<CommandButton> cmdKlavesa = makePianoKeys();
    // Reads cmdKlavesa's tops, so it must follow cmdKlavesa.
    ControlArray<Label> lblTonKlav = makeKeyNames();
    // Five covers indexed 1..5, hidden at design.
    ControlArray<CommandButton> cmdZabrana = makeRowCovers();

    // --- Bass keyboard and the auxiliary numbering ---
    ControlArray<Image> ImgBas = makeBassButtons();
    // Indexes 0..31. Labels 0..15 stand in the column at left 7200 and 16..31 at 3840.
    ControlArray<Label> lblCisKnofl = makeNumbering();

    // --- Staff page: sixteen small staves with their syllables ---
    ControlArray<Frame> fraNoty = makePageFrames();
    // Built before the staff page's lines and pictures, which are declared further down.
    ControlArray<Label> lblSlabika2 = makePageSyllables();

    // --- Entry staff: lines 0..16 (17..288 draw the page's staves), clef, the pictures that show a read
    // grip (0..4; 5..84 on the page), and the palettes of notes and signs ---
    ControlArray<Line> LinOsnova = makeStaffLines();
    Image imgHousKlic{client(), QStringLiteral("imgHousKlic")};
    // Each staff picture array uses one shared index range for the entry staff and the page, as
    // the heading comment above describes.
    ControlArray<Image> imgBecko = makeStaffPictures(QStringLiteral("imgBecko"));
    ControlArray<Image> imgKrizek = makeStaffPictures(QStringLiteral("imgKrizek"));
    ControlArray<Image> imgNota = makeStaffPictures(QStringLiteral("imgNota"));
    // The palettes have seven pictures each, except picNota, which has five.
    ControlArray<PictureBox> picBeckoStup = makePalette(QStringLiteral("picBeckoStup"), 7);
    ControlArray<PictureBox> picKrizekStup = makePalette(QStringLiteral("picKrizekStup"), 7);
    ControlArray<PictureBox> picOdrazka = makePalette(QStringLiteral("picOdrazka"), 7);
    ControlArray<PictureBox> picBecko = makePalette(QStringLiteral("picBecko"), 7);
    ControlArray<PictureBox> picKrizek = makePalette(QStringLiteral("picKrizek"), 7);
    ControlArray<PictureBox> picNota = makePalette(QStringLiteral("picNota"), 5);

    // --- Grip text ---
    ControlArray<Label> lblSlabika = makeLyricStrip();
    // lblPopisD and lblPopisB are bold headings that start hidden. lblTony and lblBasy under them
    // are designed empty.
    Label lblPopisD{client(), QStringLiteral("lblPopisD")};
    Label lblTony{client(), QStringLiteral("lblTony")};
    Label lblPopisB{client(), QStringLiteral("lblPopisB")};
    Label lblBasy{client(), QStringLiteral("lblBasy")};
    // lblZapsanaStupnice heads lblStupnice, which is bold and coloured with oleColor::highlight.
    Label lblZapsanaStupnice{client(), QStringLiteral("lblZapsanaStupnice")};
    Label lblStupnice{client(), QStringLiteral("lblStupnice")};

    // --- Intervals ---
    Label lblVrchni{client(), QStringLiteral("lblVrchni")};
    Label lblSpodni{client(), QStringLiteral("lblSpodni")};
    // Fifteen buttons 0..14, Prima to Kvintdecima. The second argument is the column's left edge:
    // 12120 for the upper column under lblVrchni and 13680 for the lower one under lblSpodni.
    ControlArray<CommandButton> cmdInterval = makeIntervalButtons(QStringLiteral("cmdInterval"), 12120);
    ControlArray<CommandButton> cmdSpodInterval =
        makeIntervalButtons(QStringLiteral("cmdSpodInterval"), 13680);
    // Each pin stands right of its button: 13200 follows 12120 + 975, and 14760 follows 13680 +
    // 975. As with the buttons, pin 0 is disabled.
    ControlArray<CheckBox> chkInterval = makeIntervalPins(QStringLiteral("chkInterval"), 13200);
    ControlArray<CheckBox> chkSpodInterval = makeIntervalPins(QStringLiteral("chkSpodInterval"), 14760);

    // --- Other ---
    CommandButton cmdOPrg{client(), QStringLiteral("cmdOPrg")};

    // --- Hidden picture pools: treble faces (0 light, 1 dark) and bass faces ---
    ControlArray<Image> imgKnoflikVol = makeTreblePool(QStringLiteral("imgKnoflikVol"), Pool::KnoflikVol);
    // Each pool holds two hidden faces at the window's origin. makeTrebleFaces shows picture 0 or
    // 1 of the KnoflikVol pool by the same rule that sets a face's Tag.
    ControlArray<Image> imgKnofCerv = makeTreblePool(QStringLiteral("imgKnofCerv"), Pool::KnofCerv);
    ControlArray<Image> imgKnofTlakSvetly =
        makeTreblePool(QStringLiteral("imgKnofTlakSvetly"), Pool::KnofTlakSvetly);
    ControlArray<Image> imgKnofTlakTmavy =
        makeTreblePool(QStringLiteral("imgKnofTlakTmavy"), Pool::KnofTlakTmavy);
    ControlArray<Image> imgKnofTahSvetly =
        makeTreblePool(QStringLiteral("imgKnofTahSvetly"), Pool::KnofTahSvetly);
    ControlArray<Image> imgKnofTahTmavy =
        makeTreblePool(QStringLiteral("imgKnofTahTmavy"), Pool::KnofTahTmavy);
    ControlArray<Image> imgKnofHnedy = makeTreblePool(QStringLiteral("imgKnofHnedy"), Pool::KnofHnedy);
    ControlArray<Image> imgKnofSvetleHnedy =
        makeTreblePool(QStringLiteral("imgKnofSvetleHnedy"), Pool::KnofSvetleHnedy);
    // Each single bass picture lies hidden at the origin and shows picture 0 of its own pool, as
    // set by designBassPools.
    Image imgBaVol{client(), QStringLiteral("imgBaVol")};
    Image imgBaVolC{client(), QStringLiteral("imgBaVolC")};
    Image imgBaVolMriz{client(), QStringLiteral("imgBaVolMriz")};
    Image imgBaTlak1{client(), QStringLiteral("imgBaTlak1")};
    Image imgBaTlakC{client(), QStringLiteral("imgBaTlakC")};
    Image imgBaTlakMriz{client(), QStringLiteral("imgBaTlakMriz")};
    Image imgBaTah1{client(), QStringLiteral("imgBaTah1")};
    Image imgBaTahC{client(), QStringLiteral("imgBaTahC")};
    Image imgBaTahMriz{client(), QStringLiteral("imgBaTahMriz")};
    Image imgBaCerv1{client(), QStringLiteral("imgBaCerv1")};
    Image imgBaCerv2{client(), QStringLiteral("imgBaCerv2")};
    Image imgBaStiskC{client(), QStringLiteral("imgBaStiskC")};
    Image imgBaStiskMriz{client(), QStringLiteral("imgBaStiskMriz")};

    // --- Menu ---
    QMenu* mnuSoubor = addMenu(QStringLiteral("Soubor"));
    // Menus appear in the order of their addMenu calls and items in the order of their addItem
    // calls, which is declaration order here.
    std::unique_ptr<MenuItem> mnuNovaPisen =
        addItem(mnuSoubor, QStringLiteral("Nová píseň"), QKeySequence(Qt::CTRL | Qt::Key_N));
    std::unique_ptr<MenuItem> mnuOtevrit =
        addItem(mnuSoubor, QStringLiteral("Otevřít"), QKeySequence(Qt::CTRL | Qt::Key_O));
    // Disabled by designMenu, like cmdEndEdit, which has the same caption.
    std::unique_ptr<MenuItem> mnuKonecPisne =
        addItem(mnuSoubor, QStringLiteral("Konec písničky"), QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction* mnuFileBar4 = mnuSoubor->addSeparator();
    // Has no shortcut, as do mnuKonec, mnuUvolnitNoty, mnuUvolnitOdrazky, every Nastavení item and
    // the Pošta item.
    std::unique_ptr<MenuItem> mnuNastavCestu =
        addItem(mnuSoubor, QStringLiteral("Změna implicitní cesty pro Excel"));
    QAction* mnuFileBar3 = mnuSoubor->addSeparator();
    std::unique_ptr<MenuItem> mnuKonec = addItem(mnuSoubor, QStringLiteral("Konec"));

    QMenu* mnuUpravy = addMenu(QStringLiteral("Úpravy"));
    std::unique_ptr<MenuItem> mnuKonverze =
        addItem(mnuUpravy, QStringLiteral("Konverze"), QKeySequence(Qt::CTRL | Qt::Key_K));
    QAction* mnuFileBar0 = mnuUpravy->addSeparator();
    std::unique_ptr<MenuItem> mnuUvolnitDiskant =
        addItem(mnuUpravy, QStringLiteral("Uvolnit diskant"), QKeySequence(Qt::CTRL | Qt::Key_D));
    std::unique_ptr<MenuItem> mnuUvolnitBasy =
        addItem(mnuUpravy, QStringLiteral("Uvolnit basy"), QKeySequence(Qt::CTRL | Qt::Key_B));
    std::unique_ptr<MenuItem> mnuUvolnitNoty = addItem(mnuUpravy, QStringLiteral("Uvolnit noty"));
    std::unique_ptr<MenuItem> mnuUvolnitPultony =
        addItem(mnuUpravy, QStringLiteral("Uvolnit půltóny"), QKeySequence(Qt::CTRL | Qt::Key_P));
    std::unique_ptr<MenuItem> mnuUvolnitOdrazky = addItem(mnuUpravy, QStringLiteral("Uvolnit odrážky"));
    std::unique_ptr<MenuItem> mnuUvolnitVse =
        addItem(mnuUpravy, QStringLiteral("Uvolnit vše"), QKeySequence(Qt::CTRL | Qt::Key_A));

    QMenu* mnuNastaveni = addMenu(QStringLiteral("Nastavení"));
    std::unique_ptr<MenuItem> mnuPrekrytRady = addItem(mnuNastaveni, QStringLiteral("Překrýt řady"));
    // Disabled by designMenu.
    std::unique_ptr<MenuItem> mnuOtocitHmatnik = addItem(mnuNastaveni, QStringLiteral("Otočit hmatník"));
    QAction* mnuFileBar2 = mnuNastaveni->addSeparator();
    // Checked by designMenu, as is mnuCislovat.
    std::unique_ptr<MenuItem> mnu2Rady = addItem(mnuNastaveni, QStringLiteral("Názvy na knoflíkách"));
    std::unique_ptr<MenuItem> mnuCislovat = addItem(mnuNastaveni, QStringLiteral("Pomocné číslování"));

    QMenu* mnuPosta = addMenu(QStringLiteral("Pošta"));
    std::unique_ptr<MenuItem> mnuMailAutorovi = addItem(mnuPosta, QStringLiteral("Poslat zprávu autorovi"));

    QMenu* mnuNapoveda = addMenu(QStringLiteral("Nápověda"));
    // Opened by F1 alone, without Ctrl.
    std::unique_ptr<MenuItem> mnuhtm =
        addItem(mnuNapoveda, QStringLiteral("Ovládání Bravíka"), QKeySequence(Qt::Key_F1));
    std::unique_ptr<MenuItem> mnuOProgramu = addItem(mnuNapoveda, QStringLiteral("O programu"));

    // --- The window's own state ---
    qint16 RadekStranky = 0;   // worksheet row in column 1 of the staff page
    qint16 ZacatekStranky = 0; // the same row, for the page's position check
    qint16 PoradiHmatu = 0;    // column 1..16 of the current grip on the staff page
    QString Prstoklad;         // fingering marks of the grip being entered
    bool SmerTlak = false;     // bellows direction of the button entry, true for push
    Varimon12 Klic;            // the tone model
    // The interval engine, made when the first interval is shown.
    std::optional<clsIntervaly> Intervaly;
    clsNotyZapis Zapis{*this}; // note names of the entry staff, its key signature and slot records

    // --- Subsystems: each wires its controls' events to its handlers ---
    InstrumentView instrumentView{*this};
    // Declared after every control and state member, so each subsystem's constructor sees them
    // built. The order among the subsystems is also their construction order, so one that uses
    // another while being constructed needs that one above it.
    EntryStaff entryStaff{*this};
    GripDisplay gripDisplay{*this};
    GripLabels gripLabels{*this};
    IntervalDisplay intervalDisplay{*this};
    StaffPage staffPage{*this};
    BassDisplay bassDisplay{*this};
    ReadCommands readCommands{*this};
    ReleaseCommands releaseCommands{*this};
    GripWriter gripWriter{*this};
    GripCommands gripCommands{*this};
    TrebleEntry trebleEntry{*this};
    BassEntry bassEntry{*this};
    KeyDialog keyDialog{*this};
    StaffDrag staffDrag{*this};
    KeyboardLayout keyboardLayout{*this};
    MainMenu mainMenu{*this};
    AboutBox aboutBox{*this};
    SoundButtons soundButtons{*this};
    NavigationState navigationState{*this};
    SongLifecycle songLifecycle{*this};
    Navigation navigation{*this};
    StartUp startUp{*this};

private:
    // Written only by setVisible; false until the first hide.
    bool hiddenForWindow_ = false;

    // Control arrays with their design places, captions, Tags and states.
    ControlArray<CommandButton> makeSoundButtons();
    // These run during member initialisation, before the constructor body, and may use only the
    // members declared above the array they build.
    ControlArray<Image> makeTrebleFaces(const QString& name, bool duplicates);
    ControlArray<Label> makeTrebleLabels(const QString& name, bool duplicates);
    ControlArray<CommandButton> makePianoKeys();
    ControlArray<Label> makeKeyNames();
    ControlArray<CommandButton> makeRowCovers();
    ControlArray<Image> makeBassButtons();
    ControlArray<Label> makeNumbering();
    ControlArray<Frame> makePageFrames();
    ControlArray<Label> makePageSyllables();
    ControlArray<Line> makeStaffLines();
    ControlArray<Image> makeStaffPictures(const QString& name);
    // count is the number of pictures; the palettes above pass 7, or 5 for picNota.
    ControlArray<PictureBox> makePalette(const QString& name, int count);
    ControlArray<Label> makeLyricStrip();
    ControlArray<CommandButton> makeIntervalButtons(const QString& name, int left);
    ControlArray<CheckBox> makeIntervalPins(const QString& name, int left);
    ControlArray<Image> makeTreblePool(const QString& name, Pool pool);

    // Design of the single controls and the menu.
    void designSongCommands();
    // Called once each, from the constructor, in its fixed order.
    void designReading();
    void designEntry();
    void designReleases();
    void designStaff();
    void designGripText();
    void designMenu();
    void designBassPools();
};
