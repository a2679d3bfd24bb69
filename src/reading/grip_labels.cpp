#include "reading/grip_labels.h"

#include "song/form1.h"

void GripLabels::SmazPopisyKnofliku() {
    for (const auto& [n, label] : f.lbl) {
        label->setCaption(QString());
        label->setToolTipText(QString());
    }
    for (const auto& [n, label] : f.lblSynchro)
        label->setCaption(QString());
}
