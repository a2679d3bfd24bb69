#pragma once

class Form1;

// Shows a recorded grip on the treble buttons, piano keys, bass buttons and entry staff, and puts them back
// to rest.
class GripDisplay {
public:
    explicit GripDisplay(Form1& form) : f(form) {}

    // Every treble button and duplicate free and unpressed; the entry staff's read-grip pictures parked.
    void UvolniDiskant();
    // Every bass button free and unpressed, the marked buttons with their own free look.
    void UvolniBasy();

private:
    Form1& f;
};
