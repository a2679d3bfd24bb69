/*
 * Wraps Qt widgets as controls. Each constructor creates its widget in the container, connects the
 * widget's user signal to the control's handler and hands the widget to attach. syncCaption and
 * syncColors copy the control's caption and colours onto the widget. Colours go through
 * applyColors, with the palette role that the widget fills its background from. click and choose
 * act on the widget, or call the handler directly, the way a user's action would.
 */
#include "forms/standard_controls.h"

#include "forms/mouse_forwarder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {
// Gives a widget the back and fore colours of its control. The desktop's button face and window text are
// the application's own colours: the widget then keeps the application's palette, which lets the style
// reuse what it drew for other widgets of the same size.
void applyColors(QWidget* widget, QPalette::ColorRole backRole, OleColor back, OleColor fore) {
    // For the default pair, an empty QPalette gives the widget the application's palette again and
    // undoes any colours set earlier.
    if (back == oleColor::buttonFace && fore == oleColor::windowText) {
        widget->setPalette(QPalette());
        return;
    }
    // Starting from the widget's current palette keeps its other roles as they are.
    QPalette palette = widget->palette();
    palette.setColor(backRole, oleColor::toQColor(back));
    // A disabled control keeps the style's greyed text, so the user sees that it cannot be used.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, oleColor::toQColor(fore));
        palette.setColor(group, QPalette::WindowText, oleColor::toQColor(fore));
    }
    widget->setPalette(palette);
}

// The widget of a command button: the style's face in the default colour, any other back colour exactly
// as it is, flat, inside a thin raised or sunken edge; reports its mouse events.
class ButtonWidget : public QPushButton {
public:
    ButtonWidget(QWidget* parent, CommandButton& control)
        : QPushButton(parent), control_(control), mouse_(control, false) {}

protected:
    // Every event reaches the forwarder first, with the button's rectangle, and then Qt's normal
    // handling, so reporting mouse events does not stop the button from working.
    bool event(QEvent* event) override {
        mouse_.forward(*event, rect());
        return QPushButton::event(event);
    }

    void paintEvent(QPaintEvent* event) override {
        if (control_.backColor() == oleColor::buttonFace) {
            QPushButton::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.fillRect(rect(), oleColor::toQColor(control_.backColor()));
        QStyleOptionButton option;
        initStyleOption(&option);
        // The edge is drawn with the application's palette, not the button's, so its light and
        // shadow do not follow a changed back colour; it is sunken while the button is held down.
        qDrawShadePanel(&painter, rect(), QApplication::palette(), isDown(), 1);
        // The label takes its text colour from ButtonText, which applyColors set from the fore
        // colour.
        style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // The focus rectangle is kept 3 pixels inside the edge.
            focus.rect = rect().adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    const CommandButton& control_;
    MouseForwarder mouse_;
};
} // namespace

CommandButton::CommandButton(QWidget* container, QString name, int index)
    : Control(std::move(name), index, oleColor::buttonFace, oleColor::windowText),
      button_(new ButtonWidget(container, *this)) {
    // With tab focus only, a mouse click does not take focus away from the control that had it.
    button_->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button_, &QPushButton::clicked, [this] {
        if (onClick)
            onClick();
    });
    attach(button_);
}

// This calls the handler directly rather than going through the widget, so no clicked signal is
// emitted; a disabled button does nothing.
void CommandButton::click() {
    if (enabled() && onClick)
        onClick();
}

void CommandButton::syncCaption() {
    button_->setText(caption());
}

void CommandButton::syncColors() {
    applyColors(button_, QPalette::Button, backColor(), foreColor());
}

CheckBox::CheckBox(QWidget* container, QString name, int index)
    : Control(std::move(name), index, oleColor::buttonFace, oleColor::windowText),
      box_(new QCheckBox(container)) {
    // The auto-filled background lets the Window colour set by applyColors show behind the text.
    box_->setAutoFillBackground(true);
    // Qt emits clicked only for the user's click or for click(), after it has already moved the
    // state; setValue does not emit it.
    QObject::connect(box_, &QCheckBox::clicked, [this] {
        // A click leaves the greyed state for good: the user only ticks and clears.
        box_->setTristate(false);
        if (onClick)
            onClick();
    });
    attach(box_);
}

int CheckBox::value() const {
    switch (box_->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        break;
    }
    return 0;
}

void CheckBox::setValue(int value) {
    box_->setTristate(value == 2);
    // Any value other than 0 and 2 ticks the box, so setValue(5) makes value() return 1. Tristate
    // is switched on only for 2.
    box_->setCheckState(value == 2 ? Qt::PartiallyChecked : value != 0 ? Qt::Checked : Qt::Unchecked);
}

void CheckBox::click() {
    // QAbstractButton::click toggles the state and emits clicked, so the lambda above drops
    // tristate and calls onClick.
    if (enabled())
        box_->click();
}

void CheckBox::syncCaption() {
    box_->setText(caption());
}

void CheckBox::syncColors() {
    applyColors(box_, QPalette::Window, backColor(), foreColor());
}

OptionButton::OptionButton(QWidget* container, QString name, int index)
    : Control(std::move(name), index, oleColor::buttonFace, oleColor::windowText),
      button_(new QRadioButton(container)) {
    button_->setAutoFillBackground(true);
    QObject::connect(button_, &QRadioButton::clicked, [this] {
        if (onClick)
            onClick();
    });
    attach(button_);
}

bool OptionButton::value() const {
    return button_->isChecked();
}

void OptionButton::setValue(bool value) {
    // setChecked emits no clicked, so setting the value does not fire onClick. Qt's auto-exclusive
    // radio buttons clear their siblings in the same parent widget when one is set to true.
    button_->setChecked(value);
}

void OptionButton::click() {
    if (enabled())
        button_->click();
}

void OptionButton::syncCaption() {
    button_->setText(caption());
}

void OptionButton::syncColors() {
    applyColors(button_, QPalette::Window, backColor(), foreColor());
}

TextBox::TextBox(QWidget* container, QString name, int index)
    : Control(std::move(name), index, oleColor::white, oleColor::windowText),
      edit_(new QLineEdit(container)) {
    attach(edit_);
}

QString TextBox::text() const {
    return edit_->text();
}

void TextBox::setText(const QString& text) {
    edit_->setText(text);
}

void TextBox::syncColors() {
    // Base is the role a line edit fills its text area with.
    applyColors(edit_, QPalette::Base, backColor(), foreColor());
}

ComboBox::ComboBox(QWidget* container, QString name, int index)
    : Control(std::move(name), index, oleColor::white, oleColor::windowText),
      combo_(new QComboBox(container)) {
    // The combo is editable so that text() can hold any typed text; NoInsert keeps Enter from
    // adding the typed text to the list.
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    // activated is emitted only for a choice made by the user, not for setCurrentIndex, which is
    // why choose() calls onClick itself.
    QObject::connect(combo_, &QComboBox::activated, [this] {
        if (onClick)
            onClick();
    });
    attach(combo_);
}

QString ComboBox::text() const {
    return combo_->currentText();
}

void ComboBox::setText(const QString& text) {
    combo_->setEditText(text);
}

void ComboBox::addItem(const QString& item) {
    // Adding the first item to an empty list makes it current and replaces the typed text. The
    // text is restored afterwards, so with "abc" typed, addItem("C") still shows "abc".
    const QString shown = combo_->currentText();
    combo_->addItem(item);
    combo_->setEditText(shown);
}

void ComboBox::clear() {
    combo_->clear();
}

int ComboBox::listCount() const {
    return combo_->count();
}

QStringList ComboBox::items() const {
    QStringList list;
    for (int i = 0; i < combo_->count(); ++i)
        list.append(combo_->itemText(i));
    return list;
}

void ComboBox::choose(int i) {
    // Item i's text is put into the edit field before the handler runs, so onClick sees the new
    // text.
    combo_->setCurrentIndex(i);
    if (onClick)
        onClick();
}

Slider::Slider(QWidget* container, QString name, int index)
    : Control(std::move(name), index, oleColor::buttonFace, oleColor::windowText),
      slider_(new QSlider(Qt::Horizontal, container)) {
    slider_->setTickPosition(QSlider::TicksBelow);
    // A click on the groove moves the slider one step.
    slider_->setPageStep(1);
    // valueChanged fires for the user's drag, for setValue, and for a setRange that clamps the
    // current value, so onChange also runs on changes made by the program.
    QObject::connect(slider_, &QSlider::valueChanged, [this] {
        if (onChange)
            onChange();
    });
    attach(slider_);
}

int Slider::value() const {
    return slider_->value();
}

void Slider::setValue(int value) {
    slider_->setValue(value);
}

void Slider::setRange(int min, int max) {
    slider_->setRange(min, max);
}
