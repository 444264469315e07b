/*
 * A window whose menu calculates capacitive or inductive reactance.
 */
#pragma once

#include "forms/form.h"

namespace zoq {

class REACT : public forms::Form {
    Q_OBJECT
public:
    REACT();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
