/*
 * Shows intervals from the lowest tone of the active grip. Each of the 14 upper and 14 lower
 * interval buttons toggles its interval, and lower ones are passed as negative step counts.
 * Showing places the row's first tone in the current key and asks Intervaly for the target button
 * and name. It then marks the button, key and caption and draws the target note. The target number
 * kept in the pressed button's tag lets a second press undo it, unless the button is pinned.
 */
#include "reading/interval_display.h"

#include "music/cls_noty.h"
#include "music/interval_name.h"
#include "music/staff_height.h"
#include "music/tone_messages.h"
#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "platform/ui_services.h"
#include "song/form1.h"
#include "song/grip_row.h"
#include "song/instrument_view.h"
#include "song/module1.h"
#include "song/treble_layout.h"

namespace {
constexpr int intervalCount = 14;
const OleColor shownColor = 0x4080;
// A target of "99", like an empty one, shows nothing.
const QString notShown = QStringLiteral("99");

// The first hidden picture of an entry-staff array (0..4), or none.
Image* firstHidden(const ControlArray<Image>& pictures) {
    // Only pictures 0 to 4 are searched, so at most five notes, and five signs of each kind,
    // appear.
    for (int i = 0; i <= 4; ++i) {
        if (!pictures(i).visible())
            return &pictures(i);
    }
    return nullptr;
}

// Moves the first hidden picture of `pictures` `height` twips up from `rest` and shows it.
void raise(const ControlArray<Image>& pictures, int rest, int height) {
    if (Image* picture = firstHidden(pictures)) {
        picture->setTop(rest - height);
        picture->setVisible(true);
    }
}
} // namespace

IntervalDisplay::IntervalDisplay(Form1& form) : f(form) {
    for (int i = 1; i <= intervalCount; ++i) {
        // Both handlers capture this, so the IntervalDisplay must outlive the form's buttons or
        // their onClick must be cleared first.
        f.cmdInterval(i).onClick = [this, i] {
            clicked(i);
        };
        f.cmdSpodInterval(i).onClick = [this, i] {
            clicked(-i);
        };
    }
}

void IntervalDisplay::clicked(int kroky) {
    try {
        if (kroky > 0)
            cmdInterval_Click(kroky);
        else
            cmdSpodInterval_Click(-kroky);
    } catch (const Failure& failure) {
        if (failure.number() == Failure::SubscriptOutOfRange)
            msgSongWindowLost();
        else
            msgUnexpectedFailure(failure.number());
    }
}

void IntervalDisplay::cmdInterval_Click(int Index) {
    toggle(f.cmdInterval(Index), f.chkInterval(Index), Index);
}

void IntervalDisplay::cmdSpodInterval_Click(int Index) {
    toggle(f.cmdSpodInterval(Index), f.chkSpodInterval(Index), -Index);
}

void IntervalDisplay::toggle(CommandButton& button, const CheckBox& pin, int kroky) {
    // An empty tag means nothing is shown for this button, and a pinned button always shows, so
    // both cases draw the interval.
    if (button.tag().isEmpty() || pin.value() == 1) {
        ZobrazInterval(kroky);
        return;
    }
    // Undoes markTarget for button t: the button's face colour, the key's caption and colour, and
    // the free face, named by the treble picture's tag, on the picture and on any duplicate.
    const int t = button.tag().toInt();
    button.setBackColor(oleColor::buttonFace);
    f.lblTonKlav(t).setCaption(QString());
    CommandButton& key = f.cmdKlavesa(t);
    key.setBackColor(key.tag() == QLatin1String("1") ? oleColor::windowText : oleColor::captionText);
    const Picture& free = f.imgKnoflikVol(f.imgDiskant(t).tag().toInt()).picture();
    f.imgDiskant(t).setPicture(free);
    if (treble::hasDuplicate(t))
        f.imgDiskantPom(t).setPicture(free);
    // The empty tag records that nothing is shown, so the next press shows the interval again.
    button.setTag(QString());
}

void IntervalDisplay::ZobrazInterval(int kroky) {
    if (Module1::NazevSkladby.isEmpty()) {
        msgBox(QStringLiteral("NENÍ OTEVŘENA ŽÁDNÁ SKLADBA !\r"
                              "Tlačítko, které bylo stisknuto má zobrazit zvolený interval od nejnižšího "
                              "tónu\r"
                              "aktuálního, již dříve zapsaného hmatu. V tuto chvíli nelze tuto funkci "
                              "vykonat."),
               msg::Icon::Critical, QStringLiteral("Požadavek odmítnut !"));
        return;
    }
    const excel::Application& app = aplikaceExcel();
    app.windows(Module1::NazevSkladby).activate();
    const QString firstTone =
        app.range(GripRow::cell(GripRow::FirstTone, app.activeCell().row())).value().toText();

    const QString key = f.lblStupnice.caption();
    f.Klic.DejCisloTonu(firstTone);
    // The first tone is placed in the key shown in lblStupnice; TonNeniVeStupnici, read below,
    // flags a tone outside that key.
    f.Klic.DejTonVeStupnici(f.Klic.Vysledek.toNumber(), key);
    const QString tone = f.Klic.Vysledek.toText();
    if (f.Klic.TonNeniVeStupnici && !confirmOutOfKey(tone, key, kroky))
        return;

    // The interval model is created on first use and kept in the form for later presses.
    if (!f.Intervaly)
        f.Intervaly.emplace();
    // UrciInterval is asked twice with the same tone, key and steps: false gives the target button
    // number as text, and true gives the target's name for the caption and the note.
    const QString target = f.Intervaly->UrciInterval(tone, key, kroky, false);
    if (target == notShown || target.isEmpty())
        return;
    const int n = target.toInt();
    markTarget(n, kroky, target);
    const QString name = f.Intervaly->UrciInterval(tone, key, kroky, true);
    f.lblTonKlav(n).setCaption(name);
    drawTargetNote(name);
    app.windows(Module1::NazevSkladby).activate();
}

bool IntervalDisplay::confirmOutOfKey(const QString& tone, const QString& key, int kroky) const {
    const msg::Answer answer = msgBox(
        QStringLiteral("Nota ") + tone + QStringLiteral(" nepatří do tóniny ") + key +
            QStringLiteral(".\r"
                           "Zásady pro určení intervalu ve stupnici nemohou být uplatněny !\r"
                           "Trváte-li i přesto na zobrazení intervalu ") +
            DejNazevIntervalu(kroky) + QStringLiteral(" od noty ") + tone +
            QStringLiteral("\r"
                           "zvažte, zda není na místě změna aktuální tóniny.\r"
                           "\r"
                           "Chcete se pokusit interval zobrazit ?"),
        msg::Buttons::YesNo, msg::Icon::Question, QStringLiteral("Upozornění !!!"), msg::Default::Second);
    // Default::Second preselects No; any answer but Yes cancels the display.
    if (answer != msg::Answer::Yes)
        return false;
    msgBox(QStringLiteral("Pro určení intervalu bude použita náhradní metoda na kterou se nelze spolehnout.\r"
                          "\r"
                          "Určit interval bez příslušnosti k tónině je neproveditelné !"),
           msg::Icon::Exclamation, QStringLiteral("Odhad bez záruky !"));
    return true;
}

void IntervalDisplay::markTarget(int n, int kroky, const QString& result) {
    // The treble picture's tag selects the matching face from imgKnofHnedy and, for a duplicate,
    // from imgKnofSvetleHnedy.
    const int face = f.imgDiskant(n).tag().toInt();
    f.imgDiskant(n).setPicture(f.imgKnofHnedy(face).picture());
    f.cmdKlavesa(n).setBackColor(shownColor);
    if (treble::hasDuplicate(n))
        f.imgDiskantPom(n).setPicture(f.imgKnofSvetleHnedy(face).picture());
    CommandButton& button = kroky < 0 ? f.cmdSpodInterval(-kroky) : f.cmdInterval(kroky);
    button.setBackColor(shownColor);
    // The tag holds the target number so that toggle can find the marks and clear them.
    button.setTag(result);
}

void IntervalDisplay::drawTargetNote(const QString& name) {
    Image* note = firstHidden(f.imgNota);
    // With all five note pictures already shown, neither the target note nor its sign is drawn.
    if (!note)
        return;
    const StaffHeight height = splitStaffHeight(clsNoty().UrciPolohuNoty(name));
    if (height.sign == u'b')
        raise(f.imgBecko, readGripRest::flat, height.twips);
    else if (height.sign == u'k')
        raise(f.imgKrizek, readGripRest::sharp, height.twips);
    else if (!height.sign.isNull())
        msgUnknownSemitone();
    note->setTop(readGripRest::note - height.twips);
    note->setVisible(true);
}
