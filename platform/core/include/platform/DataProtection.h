#pragma once

// Protects short secrets (the proxy password) for the current user, so
// that the settings file never holds them in the clear. A value is sealed
// with a random nonce under a per-user key kept in the configuration
// folder; the key file is created on first use, readable by its owner
// only, and refused when anyone else could read it or it belongs to
// another user.

#include <platform/Export.h>

#include <QString>

#include <optional>

namespace platform {

class PLATFORM_EXPORT DataProtection {
public:
    // What every protected value starts with; the rest is base64 of the
    // nonce followed by the sealed text.
    static QString prefix();

    // True when stored has the protected form (it may still fail to open).
    static bool isProtected(const QString &stored);

    // nullopt when no usable key can be had; then nothing must be stored.
    static std::optional<QString> protect(const QString &text);

    // nullopt for a value that is not in protected form, was changed, was
    // sealed under another key, or when the key file is missing or refused.
    static std::optional<QString> unprotect(const QString &stored);

    // The per-user key file.
    static QString keyFilePath();
};

} // namespace platform
