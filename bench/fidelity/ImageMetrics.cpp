/*
 * Scores how close a rendering is to its picture. areaAverage shrinks an image to block means.
 * ssimLuminance compares local luminance structure through Gaussian-weighted means, variances and
 * covariance. meanCiede2000 averages a per-pixel colour difference. The two scores share no state,
 * and both expect images already brought to one size, for instance by calling areaAverage on each
 * with factors that give equal dimensions.
 */
#include "ImageMetrics.h"

#include "Ciede2000.h"

#include <cmath>
#include <vector>

namespace ImageMetrics {

namespace {

// Rec. 601 luma weights per pixel, stored row-major so pixel (c, r) sits at r * width + c; blur
// and the SSIM loop index the same way.
std::vector<double> luminance(const QImage &image)
{
    std::vector<double> y(static_cast<std::size_t>(image.width()) * image.height());
    for (int r = 0; r < image.height(); ++r) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(r));
        for (int c = 0; c < image.width(); ++c)
            y[static_cast<std::size_t>(r) * image.width() + c] =
                0.299 * qRed(line[c]) + 0.587 * qGreen(line[c]) + 0.114 * qBlue(line[c]);
    }
    return y;
}

// Separable Gaussian blur, edges clamped.
std::vector<double> blur(const std::vector<double> &in, int w, int h)
{
    // Eleven taps of a Gaussian with sigma 1.5, divided by their sum so the weights add to 1 and a
    // flat area keeps its value; the outermost taps at ±5 are below 0.4 % of the centre tap.
    constexpr int kRadius = 5;
    double kernel[2 * kRadius + 1];
    double sum = 0;
    for (int i = -kRadius; i <= kRadius; ++i)
        sum += kernel[i + kRadius] = std::exp(-(i * i) / (2 * 1.5 * 1.5));
    for (double &k : kernel)
        k /= sum;
    // A horizontal pass into tmp, then a vertical pass over tmp, gives the 2-D Gaussian at 22
    // rather than 121 multiplications per pixel; out-of-range taps repeat the edge pixel through
    // std::clamp.
    std::vector<double> tmp(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0;
            for (int i = -kRadius; i <= kRadius; ++i)
                s += kernel[i + kRadius] * in[static_cast<std::size_t>(y) * w + std::clamp(x + i, 0, w - 1)];
            tmp[static_cast<std::size_t>(y) * w + x] = s;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0;
            for (int i = -kRadius; i <= kRadius; ++i)
                s += kernel[i + kRadius] * tmp[static_cast<std::size_t>(std::clamp(y + i, 0, h - 1)) * w + x];
            out[static_cast<std::size_t>(y) * w + x] = s;
        }
    return out;
}

} // namespace

QImage areaAverage(const QImage &image, int factor)
{
    // Integer division drops leftover right columns and bottom rows: 4000 x 3000 at factor 8 gives
    // 500 x 375, and a width of 1003 would lose its last 3 columns; factor must be at least 1.
    const int w = image.width() / factor, h = image.height() / factor;
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < factor; ++dy) {
                const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y * factor + dy));
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb p = line[x * factor + dx];
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            // Adding n / 2 before dividing rounds to nearest: at factor 2, a red sum of 1021 gives
            // (1021 + 2) / 4 = 255.
            const int n = factor * factor;
            out.setPixel(x, y, qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n));
        }
    return out;
}

double ssimLuminance(const QImage &a, const QImage &b)
{
    const int w = a.width(), h = a.height();
    const std::vector<double> x = luminance(a), y = luminance(b);
    std::vector<double> xx(x.size()), yy(x.size()), xy(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        xx[i] = x[i] * x[i];
        yy[i] = y[i] * y[i];
        xy[i] = x[i] * y[i];
    }
    // Blurring x, y, their squares and their product gives each pixel's Gaussian-weighted local
    // means, from which variance and covariance follow as E[x²] − mean² and E[xy] − mx·my.
    const auto mx = blur(x, w, h), my = blur(y, w, h), sxx = blur(xx, w, h), syy = blur(yy, w, h), sxy = blur(xy, w, h);
    // The usual SSIM stabilisers for an 8-bit range, 6.5025 and 58.5225, keep near-flat dark areas
    // from dividing by almost zero; two identical images score 1 at every pixel.
    constexpr double c1 = (0.01 * 255) * (0.01 * 255), c2 = (0.03 * 255) * (0.03 * 255);
    double total = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double vx = sxx[i] - mx[i] * mx[i], vy = syy[i] - my[i] * my[i], cov = sxy[i] - mx[i] * my[i];
        total += ((2 * mx[i] * my[i] + c1) * (2 * cov + c2)) / ((mx[i] * mx[i] + my[i] * my[i] + c1) * (vx + vy + c2));
    }
    // The map is averaged over a's pixel count, and b is read with a's width and height, so b must
    // be at least as large.
    return total / static_cast<double>(x.size());
}

// Each pixel pair is converted to Lab and compared by the Ciede2000 helper; the sum is divided by
// a's pixel count, and b must cover a's size.
double meanCiede2000(const QImage &a, const QImage &b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            total += testsupport::Ciede2000(testsupport::LabOf(a.pixel(x, y)), testsupport::LabOf(b.pixel(x, y)));
    return total / (static_cast<double>(a.width()) * a.height());
}

} // namespace ImageMetrics
