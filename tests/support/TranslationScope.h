#pragma once

// The windows speak a language for as long as the scope lives, however the
// test ends; English again afterwards.

#include <platform/Translations.h>

#include <QLocale>
#include <QString>

namespace testsupport {

class TranslationScope {
public:
    explicit TranslationScope(const QString &locale) : loaded_(platform::InstallTranslations(QLocale(locale))) {}
    ~TranslationScope() { platform::RemoveTranslations(); }
    TranslationScope(const TranslationScope &) = delete;
    TranslationScope &operator=(const TranslationScope &) = delete;

    // How many of the program's own translations were installed.
    int loaded() const { return loaded_; }

private:
    int loaded_;
};

} // namespace testsupport
