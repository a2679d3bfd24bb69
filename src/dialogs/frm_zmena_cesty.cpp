/*
 * Lets the user set the folder stored in Module1::PuvodniCesta, which Form_Load shows in
 * lblStaraCesta. The choices are two preset folders, a typed path, or a reset entry. OK checks
 * that a chosen path is an existing absolute folder before storing it, and reports the outcome in
 * a message box. Closing by any route deletes the window and shows the main form again.
 */
#include "dialogs/frm_zmena_cesty.h"

#include "platform/ui_services.h"
#include "song/form1.h"
#include "song/module1.h"
#include "song/songs_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
void place(Control& control, int left, int top, int width, int height, const QString& caption = {}) {
    control.move(left, top, width, height);
    control.setCaption(caption);
}
} // namespace

frmZmenaCesty::frmZmenaCesty(Form1& main) : f(main) {
    // Closing deletes the window, so it must be created on the heap.
    setAttribute(Qt::WA_DeleteOnClose);
    design();
    OKButton.onClick = [this] {
        OKButton_Click();
    };
    CancelButton.onClick = [this] {
        CancelButton_Click();
    };
    onUnload = [this] {
        Form_Unload();
    };
    // Load runs at the end of the constructor, after design() has created lblStaraCesta.
    Form_Load();
}

void frmZmenaCesty::design() {
    setCaption(QStringLiteral("Změna implicitní cesty při otvírání souborů v Excelu."));
    setClientSize(6030, 3480);
    place(Label1, 240, 120, 5775, 255,
          QStringLiteral("Aktuální nastavení netýkající se Bravíka ale přímo Microsoft Excelu je do složky"));
    place(lblStaraCesta, 240, 360, 5775, 255);
    place(
        Label2, 240, 720, 5775, 1215,
        QStringLiteral("Jestliže si přejete toto nastavení změnit vyberte jednu z předvolených možností,  u "
                       "té předposlední vyplňte existující cestu podle Vašeho specifického požadavku. Špatně "
                       "nastavená cesta může zapříčinit pracnější postup při otvírání a také ukládání Vašich "
                       "dokumentů v aplikaci Excel. To neplatí pro písničky tohoto programu, které jsou vždy "
                       "ukládány do %1  bez ohledu na toto nastavení.")
            .arg(songsFolder::shown(songsFolder::path())));
    // The two preset folders: the documents folder of the songs and the desktop's documents folder.
    const QString presets[] = {
        songsFolder::shown(songsFolder::documents()),
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))};
    // All four options are created before any is placed, because place() reaches them through
    // Option1(i).
    for (int i = 0; i <= 3; ++i)
        Option1.add(i, std::make_unique<OptionButton>(client(), QStringLiteral("Option1"), i));
    place(Option1(0), 240, 2040, 2775, 255, presets[0]);
    place(Option1(1), 240, 2400, 2775, 255, presets[1]);
    place(Option1(2), 240, 2760, 1095, 255, QStringLiteral("Jiná cesta"));
    place(Option1(3), 240, 3120, 5775, 255,
          QStringLiteral("Cesta z doby, kdy byl Excel na PC nainstalován s ohledem na profil uživatele."));
    // Option 0 starts selected, so pressing OK at once stores the first preset folder.
    Option1(0).setValue(true);
    place(txtCesta, 1440, 2760, 3135, 285);
    // The path box starts with the user's home folder, in native separators.
    txtCesta.setText(QDir::toNativeSeparators(QDir::homePath()));
    place(OKButton, 4680, 2040, 1215, 375, QStringLiteral("OK"));
    place(CancelButton, 4680, 2520, 1215, 375, QStringLiteral("Cancel"));
    // The long lines run the window's whole width: a narrower face keeps each on its line.
    for (Control* line : {static_cast<Control*>(&Label1), static_cast<Control*>(&Option1(3))}) {
        QFont narrow = line->font();
        narrow.setStretch(QFont::SemiCondensed);
        line->setFont(narrow);
    }
    Label1.setTransparent(true);
    lblStaraCesta.setTransparent(true);
    Label2.setTransparent(true);
}

void frmZmenaCesty::Form_Load() {
    lblStaraCesta.setCaption(Module1::PuvodniCesta);
}

void frmZmenaCesty::OKButton_Click() {
    QString cesta;
    // The preset options carry their folder as caption, so the caption itself is the path to
    // store.
    if (Option1(0).value() || Option1(1).value()) {
        cesta = Option1(Option1(0).value() ? 0 : 1).caption();
    } else if (Option1(2).value()) {
        cesta = txtCesta.text();
    } else if (Option1(3).value()) {
        // Reset stores a marker text rather than a folder, and it skips the folder check.
        Module1::PuvodniCesta = QStringLiteral("X:\\Nastavení bylo resetováno !!");
        msgBox(QStringLiteral("Po ukončení Bravíka můžete zkontrolovat, zda volba splnila Vaše očekávání."),
               msg::Icon::Information, QStringLiteral("Reset nastavení"));
        close();
        return;
    } else {
        // With no option chosen, the window stays open so the user can choose.
        msgBox(QStringLiteral("Cesta nenastavena, nesprávné zadání."), msg::Icon::Critical,
               QStringLiteral("Chyba, nic nezadáno."));
        return;
    }
    // An empty path box closes the window without changing anything.
    if (!cesta.isEmpty()) {
        if (!FolderExists(cesta)) {
            msgBox(QStringLiteral("Požadovanou změnu nebylo možno provést."), msg::Icon::Critical,
                   QStringLiteral("Neexistující složka"));
            // The window stays open so the path can be corrected.
            return;
        }
        Module1::PuvodniCesta = cesta;
        msgBox(QStringLiteral("Jako výchozí pro aplikaci Excel byla nastavena cesta do ") + cesta,
               msg::Icon::Information, QStringLiteral("Změna konfigurace Excelu z Bravíka."));
    }
    close();
}

void frmZmenaCesty::CancelButton_Click() {
    close();
}

void frmZmenaCesty::Form_Unload() {
    f.show();
}

bool frmZmenaCesty::FolderExists(const QString& folder) {
    // Relative paths are refused even when they name a folder under the working directory.
    return QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir();
}
