#pragma once

#include "forms/form.h"

namespace zoq {

class IMPED : public forms::Form {
    Q_OBJECT
public:
    IMPED();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
