#pragma once

namespace common {

inline constexpr const char* ApplicationTitle = "ZOQ";

// 2 pi as the formulas have always used it: twice 3.14159265. Only the inductive reactance
// command uses the finer value, twice 3.141592654; results users compare rely on both.
inline constexpr double TwoPi = 2 * 3.14159265;
inline constexpr double TwoPiFine = 2 * 3.141592654;

}  // namespace common
