#pragma once

#include "forms/form.h"

namespace zoq {

// Ohm's law: current, voltage or resistance from the other two, beside a portrait.
class OLAW : public forms::Form {
    Q_OBJECT
public:
    OLAW();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
