/*
 * Declares a form window whose layout can be read without an instance.
 */
#pragma once

#include "forms/form.h"

namespace zoq {

class wave : public forms::Form {
    Q_OBJECT
public:
    wave();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
