#pragma once
// The impedance of a pair of components in series at one frequency, typed into three fields and
// printed in the window's result strip. One family: the members differ only in their layout,
// the fields they read and their formula.

#include "forms/form.h"

namespace zoq {

// A resistor with an inductor.
class IMPEDRI : public forms::Form {
    Q_OBJECT
public:
    IMPEDRI();
    static const forms::WindowLayout& layout();

private:
    QLineEdit& ohm;
    QLineEdit& henry;
    QLineEdit& hz;
    forms::PictureArea& Picture1;
    QPushButton& Command1;
};

// A resistor with a capacitor; the capacitance field is named HENRY.
class IMPEDRC : public forms::Form {
    Q_OBJECT
public:
    IMPEDRC();
    static const forms::WindowLayout& layout();

private:
    QLineEdit& OHM;
    QLineEdit& HENRY;
    QLineEdit& HZ;
    forms::PictureArea& Picture1;
    QPushButton& Command1;
};

// An inductor with a capacitor.
class IMPEDLC : public forms::Form {
    Q_OBJECT
public:
    IMPEDLC();
    static const forms::WindowLayout& layout();

private:
    QLineEdit& CAP;
    QLineEdit& HENRY;
    QLineEdit& HZ;
    forms::PictureArea& Picture1;
    QPushButton& Command1;
};

}  // namespace zoq
