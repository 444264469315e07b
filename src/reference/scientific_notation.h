#pragma once

#include "forms/form.h"

namespace zoq {

class sn : public forms::Form {
    Q_OBJECT
public:
    sn();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
