#pragma once

#include "forms/form.h"

namespace zoq {

// Power in a resistive circuit, from voltage and current or from voltage and resistance.
class Pow : public forms::Form {
    Q_OBJECT
public:
    Pow();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
