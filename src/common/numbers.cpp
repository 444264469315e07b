#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace common {

namespace {

// A number as read from a text: value = ±0.<digits from the first non-zero> x 10^(pointAt - zeros
// + exponent). Digits are kept as typed so the conversion is rounded once, from the full text.
struct ScannedNumber {
    qsizetype end = 0;  // first character that does not belong to the number
    bool negative = false;
    std::string digits;         // mantissa digits with the point taken out
    std::int64_t pointAt = 0;   // how many of them stand before the point
    std::int64_t exponent = 0;  // from "E"
};

// Exponents are summed with the mantissa's length; capping them keeps that sum far from overflow
// while staying far beyond anything a double can hold.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;
// 0.d x 10^400 is above every double, 0.d x 10^-400 below half the smallest one.
constexpr std::int64_t kBeyondDoubles = 400;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

qsizetype SkipBlanks(const QString& text, qsizetype i)
{
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}

qsizetype ReadDigits(const QString& text, qsizetype i, std::string& into)
{
    for (; i < text.size() && IsDigit(text[i]); ++i)
        into += char(text[i].unicode());
    return i;
}

// The longest number starting at `i`; none when no digit comes before the first character that
// cannot belong to a number. One pass, looking ahead only past an "E" that may not start an
// exponent ("1E", "1E+").
std::optional<ScannedNumber> ScanNumber(const QString& text, qsizetype i)
{
    const qsizetype n = text.size();
    ScannedNumber number;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        number.negative = text[i] == u'-';
        ++i;
    }
    i = ReadDigits(text, i, number.digits);
    number.pointAt = std::int64_t(number.digits.size());
    if (i < n && text[i] == u'.')
        i = ReadDigits(text, i + 1, number.digits);
    if (number.digits.empty())
        return std::nullopt;
    number.end = i;

    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        qsizetype j = i + 1;
        bool minus = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            minus = text[j] == u'-';
            ++j;
        }
        if (j < n && IsDigit(text[j])) {
            std::int64_t exponent = 0;
            for (; j < n && IsDigit(text[j]); ++j)
                exponent = std::min(exponent * 10 + (text[j].unicode() - u'0'), kExponentCap);
            number.exponent = minus ? -exponent : exponent;
            number.end = j;
        }
    }
    return number;
}

double ValueOf(const ScannedNumber& number)
{
    const auto first = number.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0.0;  // unsigned, so "-0" never comes back out
    const std::int64_t scale = number.pointAt - std::int64_t(first) + number.exponent;

    double magnitude = 0.0;
    if (scale > kBeyondDoubles) {
        magnitude = kInfinity;
    } else if (scale >= -kBeyondDoubles) {
        std::string normalised = "0.";
        normalised.append(number.digits, first);
        normalised += 'e' + std::to_string(scale);
        const auto [end, error] = std::from_chars(normalised.data(), normalised.data() + normalised.size(), magnitude);
        if (error == std::errc::result_out_of_range)
            magnitude = scale > 0 ? kInfinity : 0.0;
    }
    if (magnitude == 0.0)
        return 0.0;
    return number.negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<double> TextToNumber(const QString& text)
{
    const auto number = ScanNumber(text, SkipBlanks(text, 0));
    if (!number || SkipBlanks(text, number->end) != text.size())
        return std::nullopt;
    return ValueOf(*number);
}

double LeadingNumber(const QString& text)
{
    const auto number = ScanNumber(text, SkipBlanks(text, 0));
    return number ? ValueOf(*number) : 0.0;
}

QString NumberToText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return QStringLiteral("0");
    // Near the top of the range, rounding to 15 digits would go past the largest double and read
    // back as infinite; the largest 15-digit value below it reads back.
    constexpr double kLargestShown = 1.79769313486231e308;
    value = std::clamp(value, -kLargestShown, kLargestShown);

    // "[-]d.ddddddddddddddde±dd": 15 significant digits, rounded once.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));

    std::string text;
    if (scientific.front() == '-') {
        text += '-';
        scientific.remove_prefix(1);
    }
    const auto e = scientific.find('e');
    std::string digits(scientific.substr(0, 1));
    digits += scientific.substr(2, e - 2);
    digits.erase(digits.find_last_not_of('0') + 1);  // the first digit is never 0
    std::string_view exponentText = scientific.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    const int count = int(digits.size());
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else {
            const int whole = exponent + 1;
            text += digits.substr(0, static_cast<std::size_t>(whole));
            if (count < whole)
                text += std::string(static_cast<std::size_t>(whole - count), '0');
            else if (count > whole)
                text += '.' + digits.substr(static_cast<std::size_t>(whole));
        }
    } else {
        text += digits[0];
        if (count > 1)
            text += '.' + digits.substr(1);
        text += exponent < 0 ? "E-" : "E+";
        text += std::to_string(std::abs(exponent));
    }
    return QString::fromLatin1(text);
}

}  // namespace common
