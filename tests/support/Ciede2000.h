/*
 * Measures how different two colours look. LabOf turns an sRGB pixel into CIELAB under a D65
 * white, and Ciede2000 takes two Lab values and returns their perceptual distance, 0 for identical
 * colours.
 */
#pragma once

// Colour difference as the eye sees it, for tests and benchmarks that judge
// how close art comes to its picture: sRGB to CIELAB (D65) and CIEDE2000.

#include <QRgb>

#include <cmath>
#include <numbers>

namespace testsupport {

struct Lab {
    double l, a, b;
};

inline Lab LabOf(QRgb c)
{
    // Undoes the sRGB transfer curve: a straight segment near black, a 2.4 power above it.
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const double r = linear(qRed(c));
    const double g = linear(qGreen(c));
    const double b = linear(qBlue(c));
    // Dividing by the D65 white makes white come out at 1: for 0xFFFFFF, x = 0.9505 / 0.95047 ≈ 1.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // Cube root above the threshold, a straight line below, so tiny values keep a finite slope.
    const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    // White gives L = 116 × 1 − 16 = 100 with a and b near 0.
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIEDE2000 (Sharma, Wu and Dalal's formulation).
inline double Ciede2000(const Lab &p, const Lab &q)
{
    constexpr double pi = std::numbers::pi;
    const auto deg = [](double r) { return r * 180.0 / pi; };
    const auto rad = [](double d) { return d * pi / 180.0; };
    const double c1 = std::hypot(p.a, p.b);
    const double c2 = std::hypot(q.a, q.b);
    const double cMean = (c1 + c2) / 2;
    // g is 0.5 for grey (cMean 0) and falls towards 0 as chroma grows, stretching a* most for dull
    // colours.
    const double g = 0.5 * (1 - std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a;
    const double a2 = (1 + g) * q.a;
    const double c1p = std::hypot(a1, p.b);
    const double c2p = std::hypot(a2, q.b);
    // Hue in degrees in [0, 360); a colour without chroma gets 0.
    const auto hue = [&](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = deg(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.b, a1);
    const double h2 = hue(q.b, a2);
    const double dL = q.l - p.l;
    const double dC = c2p - c1p;
    double dh = 0;
    // A hue difference counts only when both colours have chroma.
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        // Takes the short way round: h1 350, h2 10 gives −340, then 20.
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2));
    const double lMean = (p.l + q.l) / 2;
    const double cMeanP = (c1p + c2p) / 2;
    double hMean = h1 + h2;
    if (c1p * c2p != 0) {
        // For h1 350, h2 10 the gap is 340 and the sum is 360, so hMean is (360 − 360) / 2 = 0.
        if (std::abs(h1 - h2) <= 180)
            hMean = (h1 + h2) / 2;
        else
            hMean = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(rad(hMean - 30)) + 0.24 * std::cos(rad(2 * hMean)) +
                     0.32 * std::cos(rad(3 * hMean + 6)) - 0.20 * std::cos(rad(4 * hMean - 63));
    // The rotation term peaks at hMean 275, in the blues, and fades within about 50 degrees.
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(cMeanP, 7) / (std::pow(cMeanP, 7) + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cMeanP;
    const double sh = 1 + 0.015 * cMeanP * t;
    const double rt = -std::sin(rad(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

} // namespace testsupport
