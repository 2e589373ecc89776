#pragma once
#include <string>
#include <string_view>

namespace game::monetization {

// Numbers as text the same on every device: the shortest text that reads back to the same
// double, in the C locale ("0.2", never "0.200000" or "0,2").
std::string NumberText(double value);
std::string NumberText(float value);
// The C-locale reading of such text; unparsable text gives 0.
double ParseNumber(std::string_view text);

}  // namespace game::monetization
