#pragma once

#include "forms/form.h"

namespace zoq {

// The hub of the impedance calculators: its menu opens them, its button the reactance window.
class IMPED : public forms::Form {
    Q_OBJECT
public:
    IMPED();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
