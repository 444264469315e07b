#pragma once

#include "forms/form.h"

namespace zoq {

class resist : public forms::Form {
    Q_OBJECT
public:
    resist();
    static const forms::WindowLayout& layout();
};

class CAP : public forms::Form {
    Q_OBJECT
public:
    CAP();
    static const forms::WindowLayout& layout();
};

class IND : public forms::Form {
    Q_OBJECT
public:
    IND();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
