#pragma once

#include "forms/form.h"

namespace zoq {

// Converts a sine wave's value between average, RMS, peak and peak to peak. The chosen kinds
// live only as the texts of ACI and ACO; CONVERT reads them back.
class ac : public forms::Form {
    Q_OBJECT
public:
    ac();
    static const forms::WindowLayout& layout();

private:
    void chooseInputKind(const char* kind);
    void chooseOutputKind(const char* kind);
    void convert();

    QLineEdit& acin;
    QPushButton& Command1;  // input kinds, top to bottom
    QPushButton& Command2;
    QPushButton& Command3;
    QPushButton& Command4;
    QPushButton& Command5;  // output kinds, top to bottom
    QPushButton& Command6;
    QPushButton& Command7;
    QPushButton& Command8;
    QPushButton& Command9;  // CONVERT
    QLineEdit& ACI;
    QLineEdit& ACO;
    forms::PictureArea& Picture1;
};

}  // namespace zoq
