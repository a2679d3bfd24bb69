#pragma once

class Form1;

// The enabled state of the commands that step back through the song.
class NavigationState {
public:
    explicit NavigationState(Form1& form) : f(form) {}

    // Enables / disables the four back commands.
    void PovolZpet();
    void ZakazZpet();

private:
    void nastavZpet(bool enabled);

    Form1& f;
};
