#pragma once

#include "forms/form.h"

namespace zoq {

class ac : public forms::Form {
    Q_OBJECT
public:
    ac();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
