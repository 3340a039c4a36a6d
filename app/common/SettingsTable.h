#pragma once

// Every setting the program keeps in the per-user settings store, with its
// default. Nothing else reads or writes the store.

#include <QString>

namespace common {

struct SettingKey {
    const char *section;
    const char *key;
};

namespace settings {
inline constexpr SettingKey DisplayFont{"OptionGeneral", "DisplayFont"};
inline constexpr SettingKey MyArtLibPath{"OptionGeneral", "MyArtLibPath"};
inline constexpr SettingKey AddInPath{"OptionGeneral", "AddInPath"};
inline constexpr SettingKey ProxyState{"OptionProxy", "State"};
inline constexpr SettingKey Proxy{"OptionProxy", "Proxy"};
inline constexpr SettingKey RemotePort{"OptionProxy", "Remoteport"};
inline constexpr SettingKey UserName{"OptionProxy", "Username"};
inline constexpr SettingKey Password{"OptionProxy", "Password"};
// The main window's size ("WIDTHxHEIGHT", unmaximised) and whether it was
// maximised ("1") when the program last ended.
inline constexpr SettingKey WindowSize{"Window", "Size"};
inline constexpr SettingKey WindowMaximised{"Window", "Maximised"};
} // namespace settings

// The value stored under key, or the key's default when absent.
QString ReadSetting(const SettingKey &key);
// Stores value trimmed of leading and trailing blanks; false, with every
// stored setting kept as it was, when it could not be stored.
bool WriteSetting(const SettingKey &key, const QString &value);
QString DefaultSetting(const SettingKey &key);

// The folder of the program, where the default folders and the help file
// lie.
QString ProgramFolder();
// Tests point the program folder elsewhere; "" restores the real one.
void OverrideProgramFolder(const QString &folder);

} // namespace common
