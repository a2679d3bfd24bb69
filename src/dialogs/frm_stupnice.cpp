/*
 * Lets the user choose the major key of a song before entering it. The constructor lays out the
 * labels, the frame and the buttons, and makeKeys creates the fifteen key options inside Frame1.
 * OK hands the chosen caption both to the main window's key button and to clsNotyZapis. Zrušit
 * only resets the key button's caption and closes.
 */
#include "dialogs/frm_stupnice.h"

#include "music/cls_noty_zapis.h"
#include "platform/ui_services.h"
#include "song/form1.h"

namespace {
// The caption order is the option index: entry i labels option i.
const char* const keyCaptions[] = {"C dur",  "G dur",   "D dur",   "A dur",   "E dur",
                                   "H dur",  "Fis dur", "Cis dur", "F dur",   "B dur",
                                   "Es dur", "As dur",  "Des dur", "Ges dur", "Ces dur"};

void place(Control& control, int left, int top, int width, int height, const QString& caption = {}) {
    control.move(left, top, width, height);
    control.setCaption(caption);
}
} // namespace

frmStupnice::frmStupnice(Form1& main) : f(main) {
    // The window is flagged as a dialog, so it is shown as one rather than as a plain top-level
    // window.
    setWindowFlag(Qt::Dialog);
    setCaption(QStringLiteral("Znáte-li tóninu, vyberte a potvrďte Ok !"));
    setClientSize(4680, 8310);
    place(Label2, 0, 0, 3495, 255, QStringLiteral("Slouží pro nastavení před zapisováním skladby !"));
    // The design's face is narrower than ours: a smaller size keeps the line whole.
    QFont font = Label2.font();
    font.setPointSizeF(7.5);
    Label2.setFont(font);
    place(cmdHelp, 3600, 120, 975, 255, QStringLiteral("Nápověda"));
    place(Label1, 2280, 480, 1215, 255, QStringLiteral("Vyberte stupnici"));
    place(Frame1, 2280, 720, 1215, 5655);
    place(cmdOK, 2040, 6960, 2175, 495, QStringLiteral("Ok"));
    place(cmdZrusit, 2040, 7560, 2175, 495, QStringLiteral("Zrušit nastavení"));
    cmdOK.onClick = [this] {
        cmdOK_Click();
    };
    cmdZrusit.onClick = [this] {
        cmdZrusit_Click();
    };
    cmdHelp.onClick = [this] {
        cmdHelp_Click();
    };
}

// optStupnice is initialised by this call during member construction. It must stay declared after
// Frame1, or Frame1's container would not yet exist here.
ControlArray<OptionButton> frmStupnice::makeKeys() {
    ControlArray<OptionButton> keys;
    for (int i = 0; i <= 14; ++i) {
        auto& key =
            keys.add(i, std::make_unique<OptionButton>(Frame1.container(), QStringLiteral("optStupnice"), i));
        // Option i has top 240+360i, so the last one sits at 5280, inside the 5655-high frame.
        place(key, 120, 240 + 360 * i, 975, 255, QString::fromUtf8(keyCaptions[i]));
    }
    return keys;
}

void frmStupnice::cmdOK_Click() {
    // If no option is selected, the caption stays empty and the empty key is passed on as the
    // choice.
    QString stupnice;
    for (const auto& [i, key] : optStupnice) {
        if (key->value()) {
            stupnice = key->caption();
            break;
        }
    }
    f.cmdStupnice.setCaption(stupnice);
    // A temporary clsNotyZapis built on the main window applies the key.
    clsNotyZapis(f).NastavStupnici(stupnice);
    close();
}

void frmStupnice::cmdZrusit_Click() {
    f.cmdStupnice.setCaption(QStringLiteral("Vyberte tóninu"));
    close();
}

void frmStupnice::cmdHelp_Click() {
    msgBox(
        QStringLiteral(
            "Tóninu skladby, kterou hodláte zapsat, je vhodné identifikovat a určit předem z těchto důvodů. "
            "Má-li program tuto informaci k dispozici a je-li správná, můžete kdykoliv později tuto skladbu "
            "automaticky konvertovat do všech ostatních tónin. To je výhodné nejen pro nácvik hry v dalších "
            "tóninách na tonarce, ale také, pokud současně hrajete na heligonku, pro zařazení skladby do "
            "stupnice odpovídající ladění Vaší heligonky s možností využití takto upravené skladby v "
            "programu "
            "Bravík. Dále je toto určení výhodné např. pro nácvik prstokladu podle školy hry, kde může být "
            "předepsáno při nácviku prstokladu, které řady se ve které stupnici nemají používat. Znáte-li "
            "tedy tóninu, můžete využít funkce překrýt řady pro snazší orientaci při nácviku prstokladu, ať "
            "už podle školy, nebo pro upevnění vlastního návyku. Jestliže nevíte do které tóniny skladba, "
            "kterou budete zapisovat náleží, stiskněte tlačítko Zrušit nastavení."),
        msg::Icon::Information, QStringLiteral("Nápověda k výběru tóniny."));
}
