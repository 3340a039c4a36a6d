#pragma once

// Headless Chromium as the tests' real browser. A test writes a harness
// page that loads what is under test in a frame and, when it has seen
// enough, puts a percent-encoded JSON report into <pre id="result">; the
// browser runs it under virtual time and prints the final DOM.

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

namespace testsupport {

// What a test says when a program it needs is missing: the test fails,
// never skips, for a missing program would hide what the test checks.
inline constexpr const char *kNotInstalled = "not installed; scripts/install-deps.sh installs it";

// "" when the browser is not installed.
inline QString ChromiumPath() { return QStandardPaths::findExecutable(QStringLiteral("chromium")); }

// The harness's report, or an empty object (after a test failure) when
// there is none.
inline QJsonObject RunChromiumHarness(const QString &harness, const QString &profile, int virtualTimeMs)
{
    QProcess browser;
    browser.start(ChromiumPath(),
                  {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                   QStringLiteral("--allow-file-access-from-files"), QStringLiteral("--user-data-dir=") + profile,
                   QStringLiteral("--virtual-time-budget=") + QString::number(virtualTimeMs),
                   QStringLiteral("--dump-dom"), QUrl::fromLocalFile(harness).toString()});
    if (!browser.waitForFinished(90000)) {
        browser.kill();
        browser.waitForFinished();
        ADD_FAILURE() << "chromium did not finish";
        return {};
    }
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    const QString open = QStringLiteral("<pre id=\"result\">");
    const qsizetype start = dom.indexOf(open);
    const qsizetype end = dom.indexOf(QStringLiteral("</pre>"), start);
    if (start < 0 || end < 0) {
        ADD_FAILURE() << "no report in the page:\n"
                      << dom.toStdString() << "\n"
                      << browser.readAllStandardError().toStdString();
        return {};
    }
    const QString encoded = dom.mid(start + open.size(), end - start - open.size());
    return QJsonDocument::fromJson(QUrl::fromPercentEncoding(encoded.toUtf8()).toUtf8()).object();
}

} // namespace testsupport
