#pragma once

#include "forms/control.h"

#include <QStringList>

class QPushButton;
class QCheckBox;
class QRadioButton;
class QComboBox;
class QLineEdit;
class QSlider;

// A push button; its back colour shows as its face.
class CommandButton : public Control {
public:
    CommandButton(QWidget* container, QString name, int index = -1);
    // Clicks the button as the user would.
    void click();

protected:
    void syncCaption() override;
    void syncColors() override;

private:
    QPushButton* button_;
};

// A check box with the value 0 (clear), 1 (ticked) or 2 (greyed, set only by the program).
class CheckBox : public Control {
public:
    CheckBox(QWidget* container, QString name, int index = -1);
    int value() const;
    void setValue(int value);
    // Ticks or clears the box as the user's click would.
    void click();

protected:
    void syncCaption() override;
    void syncColors() override;

private:
    QCheckBox* box_;
};

// One of a group of option buttons; choosing it clears the others of its container.
class OptionButton : public Control {
public:
    OptionButton(QWidget* container, QString name, int index = -1);
    bool value() const;
    void setValue(bool value);
    // Chooses the button as the user's click would.
    void click();

protected:
    void syncCaption() override;
    void syncColors() override;

private:
    QRadioButton* button_;
};

// A one-line text box.
class TextBox : public Control {
public:
    TextBox(QWidget* container, QString name, int index = -1);
    QString text() const;
    void setText(const QString& text);

protected:
    void syncColors() override;

private:
    QLineEdit* edit_;
};

// A drop-down list whose text can also be typed; Click reports a choice made in the list.
class ComboBox : public Control {
public:
    ComboBox(QWidget* container, QString name, int index = -1);
    QString text() const;
    void setText(const QString& text);
    void addItem(const QString& item);
    void clear();
    int listCount() const;
    QStringList items() const;
    // Chooses item i as the user would, firing Click.
    void choose(int i);

private:
    QComboBox* combo_;
};

// A horizontal slider of whole numbers; Change reports every new value.
class Slider : public Control {
public:
    Slider(QWidget* container, QString name, int index = -1);
    int value() const;
    void setValue(int value);
    void setRange(int min, int max);

    std::function<void()> onChange;

private:
    QSlider* slider_;
};
