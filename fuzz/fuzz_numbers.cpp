// Any text through the three conversions: no crash, no sanitizer report, every number that
// TextToNumber accepts is written in digits, signs, a point, an exponent and blanks only, and it
// reads back from NumberToText to 15 significant digits.
#include "common/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool sameTo15Digits(double a, double b)
{
    return a == b || std::fabs(a - b) <= 1e-14 * std::fmax(std::fabs(a), std::fabs(b));
}

// No letter but the exponent's makes part of a number: "4k7" and "10u" are no numbers.
bool onlyNumberCharacters(const QString& text)
{
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'E' || c == u'e' || c == u' '
              || c == u'\t'))
            return false;
    }
    return true;
}

void roundTrip(double value)
{
    if (!std::isfinite(value))
        return;
    const QString text = common::NumberToText(value);
    const std::optional<double> back = common::TextToNumber(text);
    if (!back || !sameTo15Digits(*back, value))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<double> whole = common::TextToNumber(text);
    const double leading = common::LeadingNumber(text);
    if (whole) {
        if (!onlyNumberCharacters(text))
            std::abort();
        roundTrip(*whole);
        // A whole number is also the number the text begins with.
        if (!(leading == *whole || (std::isnan(leading) && std::isnan(*whole))))
            std::abort();
    }
    roundTrip(leading);
    if (size >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        roundTrip(bits);
    }
    return 0;
}
