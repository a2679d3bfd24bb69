/*
 * Lets the user choose which of five rows the main window marks as barred, and a fingering type
 * that decides which key group sits on each preset button. The constructor lays out and wires the
 * controls, then loads the stored choices. optTypPrstokladu_Click rotates the three button
 * captions, together with their label columns, until the chosen type's group is on cmdCDur. The
 * preset buttons tick fixed rows whatever their captions say. Only OK writes rows and type to the
 * settings and shows or hides the main window's cmdZabrana bars.
 */
#include "dialogs/frm_nastaveni.h"

#include "platform/settings_store.h"
#include "platform/ui_services.h"
#include "song/form1.h"
#include "song/stored_settings.h"

#include <algorithm>

namespace {
// Settings section and key names shared by Form_Load and cmdOK_Click.
const QString zabrany = QStringLiteral("Zabrany");
const QString typPrstokladu = QStringLiteral("TypPrstokladu");
const QString indexKey = QStringLiteral("Index");

// The key groups in their design places, left to right: the button's key and the four keys under it.
const char* const groupKeys[3][5] = {{"C Dur", "A Dur", "Es Dur", "Fis Dur", "Ges Dur"},
                                     {"G Dur", "B Dur", "E Dur", "Des Dur", "Cis Dur"},
                                     {"F Dur", "D Dur", "As Dur", "H Dur", "Ces Dur"}};

// Moves a control to design coordinates and sets its caption, which defaults to empty.
void place(Control& control, int left, int top, int width, int height, const char* caption = "") {
    control.move(left, top, width, height);
    control.setCaption(QString::fromUtf8(caption));
}
} // namespace

frmNastaveni::frmNastaveni(Form1& main) : f(main) {
    design();
    cmdCDur.onClick = [this] {
        cmdCDur_Click();
    };
    cmdGDur.onClick = [this] {
        cmdGDur_Click();
    };
    cmdFDur.onClick = [this] {
        cmdFDur_Click();
    };
    cmdNic.onClick = [this] {
        cmdNic_Click();
    };
    cmdOK.onClick = [this] {
        cmdOK_Click();
    };
    cmdZrusit.onClick = [this] {
        cmdZrusit_Click();
    };
    cmdNapoveda.onClick = [this] {
        cmdNapoveda_Click();
    };
    // i is copied into the capture because a structured binding cannot be captured directly before
    // C++20.
    for (const auto& [i, option] : optTypPrstokladu)
        option->onClick = [this, i = i] {
            optTypPrstokladu_Click(i);
        };
    // Loading runs after the handlers are wired, and it calls the type handler directly, so the
    // captions already match the stored type when the dialog first shows.
    Form_Load();
}

void frmNastaveni::design() {
    setCaption(QStringLiteral("Slouží k pozičnímu prstokladu"));
    setClientSize(4200, 4500);
    static const char* const types[] = {"Prstoklad Kordas", "Prstoklad Lipovník (doporučeno)", "Prstoklad 3"};
    // Each option stands 360 units below the one before: tops 240, 600 and 960.
    for (int i = 0; i <= 2; ++i)
        place(optTypPrstokladu.add(
                  i, std::make_unique<OptionButton>(client(), QStringLiteral("optTypPrstokladu"), i)),
              240, 240 + 360 * i, 2775, 255, types[i]);
    place(fraZabrany, 240, 1560, 3015, 735, "Překrýt řady   5      4      3      2      1    ");
    // Box r stands at left 2880 - 360r, so box 5 is leftmost (1080) and box 1 rightmost (2520),
    // matching the reversed numbering in the frame caption.
    for (int r = 1; r <= 5; ++r)
        place(chkZabrany.add(
                  r, std::make_unique<CheckBox>(fraZabrany.container(), QStringLiteral("chkZabrany"), r)),
              2880 - 360 * r, 240, 255, 255);
    place(cmdCDur, 240, 2520, 855, 375, groupKeys[0][0]);
    place(cmdGDur, 1200, 2520, 855, 375, groupKeys[1][0]);
    place(cmdFDur, 2160, 2520, 855, 375, groupKeys[2][0]);
    place(cmdNic, 3120, 2520, 855, 375, "Vyčistit");
    // Label index is 4*group+j, and group g's four labels sit in column 480+960g, under preset
    // button g.
    for (int group = 0; group <= 2; ++group)
        for (int j = 0; j <= 3; ++j)
            place(Label1.add(4 * group + j,
                             std::make_unique<Label>(client(), QStringLiteral("Label1"), 4 * group + j)),
                  480 + 960 * group, 2880 + 240 * j, 855, 255, groupKeys[group][j + 1]);
    for (const auto& [i, label] : Label1)
        label->setTransparent(true);
    place(cmdOK, 240, 3960, 1095, 375, "Ok");
    place(cmdZrusit, 1560, 3960, 1095, 375, "Zrušit");
    place(cmdNapoveda, 2880, 3960, 1095, 375, "Nápověda");
}

void frmNastaveni::Form_Load() {
    for (int r = 1; r <= 5; ++r)
        chkZabrany(r).setValue(storedSettings::readChoice(zabrany, QString::number(r), 2));
    const int typ = storedSettings::readChoice(typPrstokladu, indexKey, 2);
    // The stored type must be 0, 1 or 2 to name an option and a row of groupKeys.
    optTypPrstokladu(typ).setValue(true);
    optTypPrstokladu_Click(typ);
}

void frmNastaveni::PosunNazvyStupnic() {
    // Example: captions C, G, F Dur become G, F, C Dur after one call, and three calls restore the
    // start.
    const QString left = cmdCDur.caption();
    cmdCDur.setCaption(cmdGDur.caption());
    cmdGDur.setCaption(cmdFDur.caption());
    cmdFDur.setCaption(left);
    // Label i+4 moves under cmdCDur, label i+8 under cmdGDur and label i under cmdFDur, so each
    // column follows its button's caption.
    for (int i = 0; i <= 3; ++i) {
        const QString first = Label1(i).caption();
        Label1(i).setCaption(Label1(i + 4).caption());
        Label1(i + 4).setCaption(Label1(i + 8).caption());
        Label1(i + 8).setCaption(first);
    }
}

void frmNastaveni::optTypPrstokladu_Click(int Index) {
    const QString target = QString::fromUtf8(groupKeys[Index][0]);
    // The button captions always hold the three entries of groupKeys' first column in some order,
    // so at most two rotations bring the target onto cmdCDur.
    while (cmdCDur.caption() != target)
        PosunNazvyStupnic();
}

void frmNastaveni::zaskrtni(std::initializer_list<int> rows) {
    for (int r = 1; r <= 5; ++r)
        chkZabrany(r).setValue(std::find(rows.begin(), rows.end(), r) != rows.end() ? 1 : 0);
}

void frmNastaveni::cmdCDur_Click() {
    zaskrtni({1, 2});
}

void frmNastaveni::cmdGDur_Click() {
    zaskrtni({1, 5});
}

void frmNastaveni::cmdFDur_Click() {
    zaskrtni({4, 5});
}

void frmNastaveni::cmdNic_Click() {
    zaskrtni({});
}

void frmNastaveni::cmdOK_Click() {
    for (int r = 1; r <= 5; ++r) {
        // Any nonzero box value makes that row's bar visible on the main window.
        const int value = chkZabrany(r).value();
        settings::save(zabrany, QString::number(r), QString::number(value));
        f.cmdZabrana(r).setVisible(value != 0);
    }
    // Only the first ticked option is stored; if none is ticked, the stored type is left as it
    // was.
    for (int i = 0; i <= 2; ++i)
        if (optTypPrstokladu(i).value()) {
            settings::save(typPrstokladu, indexKey, QString::number(i));
            break;
        }
    // The dialog is hidden, not closed, so it keeps its current ticks and captions if shown again.
    hide();
}

void frmNastaveni::cmdZrusit_Click() {
    hide();
}

void frmNastaveni::cmdNapoveda_Click() {
    msgBox(QStringLiteral("Tento formulář slouží k určení řad, které mají být jako jediné používány při "
                          "pozičním prstokladu a hře v konkrétní tónině.\r"
                          "Ostatní řady budou přeškrtnuty, aby hráč věděl, že při striktně pozičním "
                          "prstokladu je nesmí používat.\r"
                          "Nejprve je vhodné zvolit typ prstokladu, který hráč preferuje.\r"
                          "Tím se přednastaví odpovídající názvy stupnic pod jednotlivými tlačítky.\r"
                          "Potom stlačte jedno ze třech tlačítek, kde se nachází název tóniny, ve které "
                          "hodláte cvičit.\r"
                          "Řady se přednastaví a stačí už jen potvrdit Ok.\r"
                          "Zaškrtnutím políček 1 až 5 můžete označit řady ručně bez ohledu na doporučené "
                          "volby.\r\r"
                          "Názvy stupnic pod tlačítky informují o všech tóninách, které se hrají na stejných "
                          "řadách pod společným tlačítkem.\r"
                          "Nastavení se při potvrzení automaticky ukládá."),
           msg::Icon::Information, QStringLiteral("Nápověda"));
}
