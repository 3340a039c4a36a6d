// How much the terminal art looks like its picture: the shape mode of
// gmr-convert against chafa (when installed) on the same grid, each output
// rendered as a terminal shows it and compared with the picture at viewing
// distance, plus the CPU time of both on a 12-megapixel photo.

#include "fidelity/ImageMetrics.h"
#include "fidelity/TerminalRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

// Compares how closely the terminal art of gmr-convert's shape mode, and of chafa when it is
// found, matches its picture, and times both on a large photo. Each tool is spawned with its
// standard output sent to a temporary file, and that text is drawn by TerminalRenderer. The
// drawing is compared with the picture scaled to the same pixel size, after both are area-averaged
// by 4. The inputs are two pictures from the bench directory and a generated flat poster, each
// converted with block and ASCII symbols. A noisy 4000x3000 JPEG made from the portrait is then
// converted three times per tool, and the least CPU time is kept. environ is handed to posix_spawn
// so each child gets the bench's environment.
extern char **environ;

namespace {

// Grid width for every run; the row count is derived from each picture's aspect.
constexpr int kColumns = 80;

// ok is true only when the child exited normally with status 0; cpuSeconds stays 0 if spawning or
// waiting failed.
struct Run {
    bool ok = false;
    double cpuSeconds = 0;
};

// Runs a program with its standard output into `outPath`; CPU time of the
// process and all its threads.
Run runProgram(const QString &program, const QStringList &arguments, const QString &outPath)
{
    // The strings live in args so the pointers taken into argv stay valid through posix_spawn;
    // argv ends with nullptr as exec requires.
    std::vector<std::string> args{program.toStdString()};
    for (const QString &a : arguments)
        args.push_back(a.toStdString());
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = outPath.toStdString();
    // Descriptor 1 is truncated on open, so each run replaces the previous output; standard error
    // goes to /dev/null to keep tool messages out of the table.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Run run;
    // posix_spawn does no PATH search, so program must be a path; both callers pass full paths.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        // wait4 reports the resources of this child alone; user and system time are summed, e.g. 1
        // s 500000 µs plus 0 s 250000 µs gives 1.75 s.
        if (wait4(pid, &status, 0, &usage) == pid) {
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            run.cpuSeconds =
                static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) / 1e6 +
                static_cast<double>(usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_stime.tv_usec) / 1e6;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// An unreadable file yields an empty array, which score() reports as a failed row.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A flat picture: a poster of a few plain colours with hard edges.
QImage flatPoster()
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(qRgb(240, 226, 190));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 120));
    p.drawRect(0, 330, 640, 150);
    p.setBrush(QColor(230, 90, 40));
    p.drawEllipse(QPoint(470, 150), 90, 90);
    p.setBrush(QColor(40, 130, 70));
    p.drawPolygon(QPolygon({QPoint(40, 330), QPoint(200, 120), QPoint(360, 330)}));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(80, 380, 200, 40);
    return image;
}

// A 12-megapixel photo: the portrait enlarged, with sensor-like noise so it
// compresses like a camera's picture.
QImage largePhoto(const QImage &photo)
{
    // Scaled without keeping aspect to exactly 4000x3000, then made 32-bit so scan lines can be
    // read as QRgb.
    QImage image =
        photo.scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    QRandomGenerator random(27);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // bounded(17) gives 0..16, so each pixel shifts by -8..+8 on all three channels,
            // clamped to 0..255; the fixed seed 27 makes the same photo on every run.
            const int n = static_cast<int>(random.bounded(17)) - 8;
            const auto c = [n](int v) { return std::clamp(v + n, 0, 255); };
            line[x] = qRgb(c(qRed(line[x])), c(qGreen(line[x])), c(qBlue(line[x])));
        }
    }
    return image;
}

struct Score {
    bool ok = false;
    QSize grid;
    double ssim = 0;
    double deltaE = 0;
};

// Empty text gives ok false. The picture is scaled to the rendered image's exact size so pixels
// line up, and both are averaged over 4x4 blocks before SSIM and CIEDE2000 are taken.
Score score(const QByteArray &text, const QImage &picture, const TerminalRenderer &renderer)
{
    Score s;
    if (text.isEmpty())
        return s;
    s.grid = TerminalRenderer::gridOf(text);
    const QImage shown = renderer.render(text);
    const QImage wanted = picture.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    const QImage a = ImageMetrics::areaAverage(shown, 4), b = ImageMetrics::areaAverage(wanted, 4);
    s.ssim = ImageMetrics::ssimLuminance(a, b);
    s.deltaE = ImageMetrics::meanCiede2000(a, b);
    s.ok = true;
    return s;
}

void printRow(const char *picture, const char *tool, const Score &s)
{
    if (!s.ok) {
        // The failed row keeps the header's column widths so the table stays aligned.
        std::printf("%-9s %-30s %9s %8s %10s\n", picture, tool, "-", "failed", "-");
        return;
    }
    std::printf("%-9s %-30s %4dx%-4d %8.3f %10.2f\n", picture, tool, s.grid.width(), s.grid.height(), s.ssim, s.deltaE);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // gmr-convert is looked for beside the bench executable, while chafa is searched on PATH.
    const QString convert = QCoreApplication::applicationDirPath() + QStringLiteral("/gmr-convert");
    const QString chafa = QStandardPaths::findExecutable(QStringLiteral("chafa"));
    QTemporaryDir dir;
    if (!QFile::exists(convert) || !dir.isValid()) {
        std::printf("bench_fidelity: gmr-convert is not built beside the bench\n");
        return 1;
    }
    if (chafa.isEmpty())
        std::printf("(chafa is not installed: the peer's rows are left out; apt-get install chafa)\n");

    // Directory of the portrait and rocket pictures, given as a compile-time string.
    const QString pictures = QStringLiteral(GLYPHMOOR_BENCH_PICTURES);
    const QString flat = dir.filePath(QStringLiteral("flat.png"));
    flatPoster().save(flat);
    const std::vector<std::pair<const char *, QString>> inputs{{"portrait", pictures + QStringLiteral("/portrait.jpg")},
                                                               {"edges", pictures + QStringLiteral("/rocket.jpg")},
                                                               {"flat", flat}};
    const TerminalRenderer renderer;
    const QString out = dir.filePath(QStringLiteral("out.ans"));

    std::printf("Terminal art at %d columns, rendered in DejaVu Sans Mono on black; SSIM of luminance and mean\n"
                "CIEDE2000 against the picture, both area-averaged by 4.\n\n",
                kColumns);
    std::printf("%-9s %-30s %9s %8s %10s\n", "picture", "output", "grid", "SSIM", "CIEDE2000");
    for (const auto &[name, path] : inputs) {
        const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
        // A cell is about twice as tall as it is wide, so rows = columns × height / (2 × width);
        // for the 640x480 poster, 80 × 480 / 1280 = 30 rows, and never fewer than 1.
        const int rows =
            std::max(1, static_cast<int>(std::lround(kColumns * picture.height() / (2.0 * picture.width()))));
        const QString grid = QStringLiteral("%1x%2").arg(kColumns).arg(rows);
        // Each pair names the same symbol class in both tools: gmr-convert's "blocks" against
        // chafa's "block".
        for (const auto &[ours, peers] : {std::pair{"blocks", "block"}, std::pair{"ascii", "ascii"}}) {
            runProgram(convert,
                       {QStringLiteral("--mode"), QStringLiteral("shape"), QStringLiteral("--symbols"),
                        QLatin1String(ours), QStringLiteral("--font"), QStringLiteral("DejaVu Sans Mono"),
                        QStringLiteral("--no-double-width"), QStringLiteral("-q"), QStringLiteral("-s"), grid,
                        QStringLiteral("--format"), QStringLiteral("ansi"), path, QStringLiteral("-")},
                       out);
            printRow(name, qPrintable(QStringLiteral("gmr-convert shape ") + QLatin1String(ours)),
                     score(readAll(out), picture, renderer));
            if (chafa.isEmpty())
                continue;
            // --stretch makes chafa fill the exact grid, as the -s grid given to gmr-convert does,
            // so both outputs are scored at the same size.
            runProgram(chafa,
                       {QStringLiteral("--colors"), QStringLiteral("full"), QStringLiteral("--symbols"),
                        QLatin1String(peers), QStringLiteral("--size"), grid, QStringLiteral("--stretch"), path},
                       out);
            printRow(name, qPrintable(QStringLiteral("chafa ") + QLatin1String(peers)),
                     score(readAll(out), picture, renderer));
        }
    }

    // CPU time, best of three, on a 12-megapixel photo to 80 columns.
    const QString big = dir.filePath(QStringLiteral("photo12mp.jpg"));
    // The 12-megapixel photo is saved as JPEG at quality 92.
    largePhoto(QImage(pictures + QStringLiteral("/portrait.jpg"))).save(big, "jpg", 92);
    // least stays -1 if all three runs fail, and that -1 is what gets printed.
    const auto best = [&](const QString &program, const QStringList &arguments) {
        double least = -1;
        for (int i = 0; i < 3; ++i) {
            const Run run = runProgram(program, arguments, out);
            if (run.ok && (least < 0 || run.cpuSeconds < least))
                least = run.cpuSeconds;
        }
        return least;
    };
    // Same two-to-one cell rule: 80 × 3000 / 8000 = 30 rows.
    const QString bigGrid = QStringLiteral("%1x%2").arg(kColumns).arg(kColumns * 3000 / (2 * 4000));
    std::printf("\nCPU time (user + system, best of 3), 4000x3000 JPEG to %s cells, block symbols:\n",
                qPrintable(bigGrid));
    const double oursCpu =
        best(convert, {QStringLiteral("--mode"), QStringLiteral("shape"), QStringLiteral("-q"),
                       QStringLiteral("--no-double-width"), QStringLiteral("-s"), bigGrid, QStringLiteral("--format"),
                       QStringLiteral("ansi"), big, QStringLiteral("-")});
    std::printf("  gmr-convert --mode shape        %7.3f s\n", oursCpu);
    if (!chafa.isEmpty()) {
        const double peerCpu =
            best(chafa, {QStringLiteral("--colors"), QStringLiteral("full"), QStringLiteral("--symbols"),
                         QStringLiteral("block"), QStringLiteral("--size"), bigGrid, QStringLiteral("--stretch"), big});
        // The ratio is printed as 0 when gmr-convert's time is not positive, which avoids a
        // division by zero or by -1.
        std::printf("  chafa --symbols block           %7.3f s   (peer / ours: %.1fx)\n", peerCpu,
                    oursCpu > 0 ? peerCpu / oursCpu : 0.0);
    }
    return 0;
}
