/*
 * A form that adds no data members, only its static layout.
 */
#pragma once

#include "forms/form.h"

namespace zoq {

class color : public forms::Form {
    Q_OBJECT
public:
    color();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
