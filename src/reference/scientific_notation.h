#pragma once

#include "forms/form.h"

namespace zoq {

// Help on typing numbers in scientific notation, with the exponents of the metric prefixes.
class sn : public forms::Form {
    Q_OBJECT
public:
    sn();
    static const forms::WindowLayout& layout();

private:
    forms::PictureArea& Picture1;
};

}  // namespace zoq
