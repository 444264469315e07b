#pragma once

#include "forms/form.h"

namespace zoq {

// The main menu window: twelve buttons and a menu item that open the calculators and the help,
// and "Exit".
class ZOQMAIN : public forms::Form {
    Q_OBJECT
public:
    ZOQMAIN();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
