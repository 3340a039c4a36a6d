#include <platform/SettingsStore.h>

#include <QSettings>

namespace platform {

namespace {
QString keyPath(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}
} // namespace

QString SettingsStore::get(const QString &section, const QString &key, const QString &defaultValue)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Glyphmoor"),
                    QStringLiteral("Glyphmoor"));
    return store.value(keyPath(section, key), defaultValue).toString();
}

void SettingsStore::set(const QString &section, const QString &key, const QString &value)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Glyphmoor"),
                    QStringLiteral("Glyphmoor"));
    store.setValue(keyPath(section, key), value);
    store.sync();
}

} // namespace platform
