#pragma once

class QApplication;

namespace shell {

inline constexpr const char* ProductName = "ZOQ";
inline constexpr const char* ProductVersion = "1.00";
inline constexpr const char* InternalName = "zoq";

// Name, version, desktop entry and the program icon that every window shows.
void SetApplicationIdentity(QApplication& app);

}  // namespace shell
