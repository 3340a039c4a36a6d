#pragma once

// Hands the proxy settings of the Options window to the program's HTTP
// client.

#include <QString>

#include <optional>

class QNetworkAccessManager;

namespace shell {

// The port a proxy port text names: its leading decimal number (an empty
// or non-numeric text gives 0), rounded to the nearest whole number with
// halves to even; nullopt when that lies outside 0..65535.
std::optional<quint16> ProxyPortNumber(const QString &text);

// A named HTTP proxy when State, trimmed, is not "0", else the system's
// proxy configuration; then the host, the user name, the password and the
// port, in that order. A failing step ends the routine silently and keeps
// what was set before it (a port out of range keeps the old port).
void ApplyProxySettings(QNetworkAccessManager *Inet, const QString &State, const QString &Proxy,
                        const QString &RemotePort, const QString &UserName, const QString &Password);

} // namespace shell
