#include "shell/modNetSet.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>

#include <cmath>
#include <limits>

namespace shell {

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Appends the digits from position at on and returns how many there were.
int takeDigits(const QString &text, qsizetype &at, QString &number)
{
    int count = 0;
    for (; at < text.size() && isDigit(text.at(at)); ++at, ++count)
        number.append(text.at(at));
    return count;
}

// The leading decimal number: blanks, a sign, digits with an optional
// fraction and exponent ("1.5e3"); 0 when there is none.
double leadingNumber(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && (text.at(at) == u' ' || text.at(at) == u'\t'))
        ++at;
    QString number;
    if (at < text.size() && (text.at(at) == u'+' || text.at(at) == u'-'))
        number.append(text.at(at++));
    int digits = takeDigits(text, at, number);
    if (at < text.size() && text.at(at) == u'.') {
        number.append(text.at(at++));
        digits += takeDigits(text, at, number);
    }
    if (digits == 0)
        return 0;
    if (at < text.size() && QStringLiteral("eEdD").contains(text.at(at))) {
        qsizetype exponentAt = at + 1;
        QString exponent = QStringLiteral("e");
        if (exponentAt < text.size() && (text.at(exponentAt) == u'+' || text.at(exponentAt) == u'-'))
            exponent.append(text.at(exponentAt++));
        if (takeDigits(text, exponentAt, exponent) > 0)
            number.append(exponent);
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok)
        return value;
    // Out of the double range: too small a number is 0, too large one is
    // beyond every port.
    return number.contains(QStringLiteral("e-")) ? 0 : std::numeric_limits<double>::infinity();
}
} // namespace

std::optional<quint16> ProxyPortNumber(const QString &text)
{
    // nearbyint in the default rounding mode takes halves to the even side.
    const double rounded = std::nearbyint(leadingNumber(text));
    if (!(rounded >= 0 && rounded <= 65535))
        return std::nullopt;
    return static_cast<quint16>(rounded);
}

void ApplyProxySettings(QNetworkAccessManager *Inet, const QString &State, const QString &Proxy,
                        const QString &RemotePort, const QString &UserName, const QString &Password)
{
    if (!Inet)
        return;
    QNetworkProxy proxy = Inet->proxy();
    const bool named = State.trimmed() != QStringLiteral("0");
    // A default-type proxy makes the client ask the application's factory,
    // which then follows the system's configuration; the texts below are
    // kept on it but not used.
    proxy.setType(named ? QNetworkProxy::HttpProxy : QNetworkProxy::DefaultProxy);
    if (!named)
        QNetworkProxyFactory::setUseSystemConfiguration(true);
    proxy.setHostName(Proxy);
    proxy.setUser(UserName);
    proxy.setPassword(Password);
    if (const auto port = ProxyPortNumber(RemotePort))
        proxy.setPort(*port);
    Inet->setProxy(proxy);
}

} // namespace shell
