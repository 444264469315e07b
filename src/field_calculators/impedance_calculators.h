#pragma once

#include "forms/form.h"

namespace zoq {

class IMPEDRI : public forms::Form {
    Q_OBJECT
public:
    IMPEDRI();
    static const forms::WindowLayout& layout();
};

class IMPEDRC : public forms::Form {
    Q_OBJECT
public:
    IMPEDRC();
    static const forms::WindowLayout& layout();
};

class IMPEDLC : public forms::Form {
    Q_OBJECT
public:
    IMPEDLC();
    static const forms::WindowLayout& layout();
};

}  // namespace zoq
