/*
 * A window that calculates resistor-capacitor and resistor-inductor time constants.
 */
#pragma once

#include "forms/form.h"

namespace zoq {

class TC : public forms::Form {
    Q_OBJECT
public:
    TC();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
