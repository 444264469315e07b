#pragma once

#include "forms/form.h"

namespace zoq {

class OLAW : public forms::Form {
    Q_OBJECT
public:
    OLAW();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
