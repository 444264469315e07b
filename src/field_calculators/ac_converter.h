#pragma once

#include "forms/form.h"

namespace zoq {

// Converts a sine wave's value between average, RMS, peak and peak to peak. The chosen kinds
// live only as the texts of ACI and ACO; CONVERT reads them back.
class ac : public forms::Form {
    Q_OBJECT
public:
    ac();
    static const forms::WindowLayout& layout();

private:
    void chooseInputKind(const char* kind);
    void chooseOutputKind(const char* kind);
    void convert();
};

}  // namespace zoq
