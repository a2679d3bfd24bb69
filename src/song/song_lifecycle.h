#pragma once

#include "excel/name_follower.h"

class Form1;

// Opening, creating and ending a song, the song controls that go with it and the list of its sheets.
class SongLifecycle {
public:
    explicit SongLifecycle(Form1& form);
    ~SongLifecycle();
    SongLifecycle(const SongLifecycle&) = delete;
    SongLifecycle& operator=(const SongLifecycle&) = delete;

    // "Otevřít": opens a workbook chosen by the user as the song.
    void cmdEdit_Click();
    // "Nová píseň": creates a song workbook in the songs folder under a name the user types.
    void cmdNovaSkladba_Click();
    // "Konec písničky": saves and closes the song and puts the window back into the no-song state.
    void cmdEndEdit_Click();
    // The user chose a sheet in the sheet list: shows the same row of that sheet.
    void Combo1_Click();

    // Sets the window up after a song was opened or created.
    void NastavPoOtevreni();
    // Enables / disables the commands that work on a song.
    void PovolOvladaniPisne();
    void ZakazOvladaniPisne();
    // Fills the sheet list with the song's sheet names; failures reach the caller.
    void NactiSeznamListu();

private:
    void nastavOvladaniPisne(bool open);
    // The song went on under another name because its own file could not be written: so does the window.
    void followSongName(const QString& oldName, const QString& newName);

    Form1& f;
    excel::NameFollower previousFollower_;
};
