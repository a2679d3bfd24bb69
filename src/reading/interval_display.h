#pragma once

#include <QString>

class CheckBox;
class CommandButton;
class Form1;

// The interval buttons: the tone that many scale steps above or below the grip's lowest tone, shown on the
// treble button, the piano key, beside the key and on the entry staff.
class IntervalDisplay {
public:
    // Wires the interval buttons to their handlers.
    explicit IntervalDisplay(Form1& form);

    // Shows the upper interval of `Index` scale steps, or takes it off again when it is shown and not
    // pinned. Failures of the song reach the caller; a click on the button reports them.
    void cmdInterval_Click(int Index);
    // The same for the lower interval of `Index` scale steps.
    void cmdSpodInterval_Click(int Index);
    // Shows the tone `kroky` scale steps from the grip's lowest tone, in the grip's key.
    void ZobrazInterval(int kroky);

private:
    // Shows the interval of `kroky` steps, or takes off the marks of `button` when shown and not pinned.
    void toggle(CommandButton& button, const CheckBox& pin, int kroky);
    // Runs a click on an interval button and tells the user about its failures.
    void clicked(int kroky);
    // Asks whether to show an interval from a tone outside the key; true when the user wants it anyway.
    bool confirmOutOfKey(const QString& tone, const QString& key, int kroky) const;
    // Lights tone `n` as an interval's target and keeps it in the Tag of the interval's button.
    void markTarget(int n, int kroky, const QString& result);
    // Writes the target's note, and its sign, on the entry staff when a note picture is free.
    void drawTargetNote(const QString& name);

    Form1& f;
};
