/*
 * Converts numbers to text and back with the charconv functions, which ignore the device's locale.
 */
#include "game/monetization/analytics/NumberText.h"

#include <charconv>
#include <system_error>

namespace game::monetization {
namespace {
template <class F>
std::string Shortest(F value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}
}  // namespace

std::string NumberText(double value) { return Shortest(value); }
// Kept apart from the double overload: 0.15f gives "0.15" here, but widened to double it would
// give "0.15000000596046448".
std::string NumberText(float value) { return Shortest(value); }

double ParseNumber(std::string_view text) {
    double value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars does not accept a leading plus sign.
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be consumed, so "0.5x", "0,5", a lone "+" and out-of-range numbers all
    // give 0.
    return (ec == std::errc{} && ptr == end && begin != end) ? value : 0.0;
}

}  // namespace game::monetization
