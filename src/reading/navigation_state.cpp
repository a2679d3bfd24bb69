/*
 * Enables or disables, all together, the four commands that step back: previous, previous as push,
 * previous as pull, and back in the recorded direction.
 */
#include "reading/navigation_state.h"

#include "song/form1.h"

void NavigationState::PovolZpet() {
    nastavZpet(true);
}

void NavigationState::ZakazZpet() {
    nastavZpet(false);
}

void NavigationState::nastavZpet(bool enabled) {
    f.cmdPredchozi.setEnabled(enabled);
    f.cmdPredTlak.setEnabled(enabled);
    f.cmdPredTah.setEnabled(enabled);
    f.cmdJakDalZpet.setEnabled(enabled);
}
