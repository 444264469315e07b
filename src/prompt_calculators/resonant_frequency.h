/*
 * A window that calculates resonant frequency and can open REACT.
 */
#pragma once

#include "forms/form.h"

namespace zoq {

class RES : public forms::Form {
    Q_OBJECT
public:
    RES();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
