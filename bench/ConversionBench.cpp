// ConvertPicture per format and mode on generated pictures, in cells per
// second (items) and output bytes per cell; plus what merely writing the
// same bytes costs, and what the per-row progress, status and yield add.
//
//   bench_conversion [benchmark options]
//   bench_conversion --write-pictures DIR   (the pictures as JPG and PNG,
//                                            for bench/compare-peers.sh)
//   bench_conversion --floor PICTURE BYTES  (decode PICTURE and write BYTES
//                                            bytes to standard output: what
//                                            any converter must at least do)

#include "BenchMain.h"

#include "common/RunHost.h"
#include "conversion/engine/ConversionDefaults.h"
#include "common/GrayCharSorter.h"
#include "conversion/engine/modTesslo.h"

#include <platform/MessagePump.h>
#include <platform/Surface.h>
#include <platform/Ui.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace {

enum class Kind { Photo, Flat };

int argc_ = 0;
char **argv_ = nullptr;

// Photo-like: smooth light and colour changes with fine noise, so nearly
// every cell differs from its neighbour. Flat: six colours in large bands,
// so runs are long.
QImage makePicture(int side, Kind kind)
{
    QImage image(side, side, QImage::Format_RGB32);
    std::uint32_t noise = 12345;
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            if (kind == Kind::Flat) {
                static const QRgb bands[] = {qRgb(250, 250, 250), qRgb(30, 30, 120), qRgb(200, 40, 40),
                                             qRgb(40, 160, 60),   qRgb(0, 0, 0),     qRgb(240, 200, 0)};
                line[x] = bands[((x / (side / 4 + 1)) + 2 * (y / (side / 3 + 1))) % 6];
                continue;
            }
            noise = noise * 1664525u + 1013904223u;
            const double fx = static_cast<double>(x) / side;
            const double fy = static_cast<double>(y) / side;
            const int n = static_cast<int>(noise >> 28) - 8;
            const int r = static_cast<int>(127 + 100 * std::sin(6 * fx + 2 * fy)) + n;
            const int g = static_cast<int>(127 + 100 * std::sin(4 * fy - 3 * fx * fy)) + n;
            const int b = static_cast<int>(127 + 100 * std::cos(5 * fx * fy + fy)) + n;
            line[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

platform::Surface &picture(int side, Kind kind)
{
    static std::map<std::pair<int, Kind>, std::unique_ptr<platform::Surface>> cache;
    auto &slot = cache[{side, kind}];
    if (!slot) {
        slot = std::make_unique<platform::Surface>();
        slot->setImage(makePicture(side, kind));
    }
    return *slot;
}

const QString &outputFolder()
{
    // Beside the build, on the disk the program would write to.
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-conversion-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

// No strip and no yield: the engine alone.
class QuietHost : public common::RunHost {
public:
    void setStatusText(const QString &) override {}
};

// What the window does per row: a progress strip, the status label and a
// pass through the event loop.
class WindowLikeHost : public QuietHost {
public:
    platform::Surface *progressStrip() override { return &strip_; }
    platform::Colour progressBackColor() const override { return platform::Colour::fromBgr(0xC8D0D4); }
    void setStatusText(const QString &text) override { status_ = text; }
    void yield() override { platform::MessagePump::doEvents(); }

private:
    platform::Surface strip_{400, 20};
    QString status_;
};

const QString &grayChars()
{
    static const QString set = common::GrayCharSorter().sorted(conversion::ConversionDefaults::grayChars());
    return set;
}

struct Job {
    const char *format;
    bool gray;
    Kind kind;
    // The colour modes' characters: the custom text, a random pool or shapes.
    conversion::CharMode mode = conversion::CharMode::User;
};

const char *modeName(const Job &job)
{
    if (job.gray)
        return job.mode == conversion::CharMode::Shape ? "grayshape" : "gray";
    switch (job.mode) {
    case conversion::CharMode::User:
        return "colour";
    case conversion::CharMode::Shape:
        return "shape";
    case conversion::CharMode::Hex:
        return "random";
    default:
        return "other";
    }
}

qint64 convertOnce(const Job &job, int side, common::RunHost &host, const QString &path)
{
    conversion::ConversionSettings s;
    s.OutputFormat = *conversion::ParseArtFormat(QString::fromLatin1(job.format));
    s.FontName = QStringLiteral("Courier New");
    const bool drawn = std::strcmp(job.format, "BMP") == 0 || std::strcmp(job.format, "PNG") == 0;
    s.DoubleWidth = !drawn;
    s.GrayMode = job.gray;
    s.GrayChars = grayChars();
    conversion::ConversionRequest request;
    request.Settings = s;
    request.CustomText = conversion::ConversionDefaults::customText();
    request.Picture = &picture(side, job.kind);
    request.OutputPath = path;
    request.FontSize = std::strcmp(job.format, "HTML") == 0 ? QStringLiteral("-1") : QStringLiteral("9");
    request.CharMode = job.gray && job.mode != conversion::CharMode::Shape ? conversion::CharMode::None : job.mode;
    request.Symbols = conversion::ShapeSymbols::Blocks;
    const conversion::ConversionResult result = conversion::ConvertPicture(request, host);
    return result.succeeded() ? QFileInfo(path).size() : -1;
}

void runConversion(benchmark::State &state, Job job, bool windowLike)
{
    const int side = static_cast<int>(state.range(0));
    QuietHost quiet;
    WindowLikeHost window;
    common::RunHost &host = windowLike ? static_cast<common::RunHost &>(window) : quiet;
    const QString path = outputFolder() + QStringLiteral("/out.") + QString::fromLatin1(job.format).toLower();
    // Made before the clock runs.
    picture(side, job.kind);
    grayChars();
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = convertOnce(job, side, host, path);
        if (bytes < 0) {
            state.SkipWithError("conversion failed");
            break;
        }
    }
    const double cells = static_cast<double>(side) * side;
    state.SetItemsProcessed(static_cast<std::int64_t>(static_cast<double>(state.iterations()) * cells));
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["bytes_per_cell"] = static_cast<double>(bytes) / cells;
    QFile::remove(path);
}

// The floor: writing as many bytes as a conversion writes, in the same
// large blocks, to the same folder.
void BM_WriteSameBytes(benchmark::State &state, Job job)
{
    const int side = static_cast<int>(state.range(0));
    QuietHost host;
    const QString path = outputFolder() + QStringLiteral("/plain.bin");
    const qint64 bytes = convertOnce(job, side, host, path);
    const QByteArray block(4 << 20, 'x');
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            state.SkipWithError("cannot write");
            break;
        }
        for (qint64 left = bytes; left > 0; left -= block.size())
            file.write(block.constData(), std::min<qint64>(left, block.size()));
        file.close();
    }
    state.SetItemsProcessed(
        static_cast<std::int64_t>(static_cast<double>(state.iterations()) * static_cast<double>(side) * side));
    state.SetBytesProcessed(state.iterations() * bytes);
    QFile::remove(path);
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void registerAll()
{
    const Job jobs[] = {
        {"HTML", false, Kind::Photo},
        {"HTML", false, Kind::Flat},
        {"HTML", true, Kind::Photo},
        {"RTF", false, Kind::Photo},
        {"RTF", false, Kind::Flat},
        {"RTF", true, Kind::Photo},
        {"TXT", true, Kind::Photo},
        {"BMP", false, Kind::Photo},
        {"BMP", false, Kind::Flat},
        {"BMP", true, Kind::Photo},
        // Every other mode and format once, on the photo.
        {"ANSI", false, Kind::Photo},
        {"ANSI", true, Kind::Photo},
        {"PNG", false, Kind::Photo},
        {"PNG", true, Kind::Photo},
    };
    const conversion::CharMode shape = conversion::CharMode::Shape;
    const Job otherModes[] = {
        {"HTML", false, Kind::Photo, conversion::CharMode::Hex},
        {"RTF", false, Kind::Photo, conversion::CharMode::Hex},
        {"BMP", false, Kind::Photo, conversion::CharMode::Hex},
        {"HTML", false, Kind::Photo, shape},
        {"HTML", true, Kind::Photo, shape},
        {"RTF", false, Kind::Photo, shape},
        {"TXT", true, Kind::Photo, shape},
        {"ANSI", false, Kind::Photo, shape},
        {"BMP", false, Kind::Photo, shape},
        {"PNG", false, Kind::Photo, shape},
    };
    const auto add = [](const Job &job, bool small) {
        const std::string name =
            std::string("Convert/") + job.format + "/" + modeName(job) + (job.kind == Kind::Photo ? "/photo" : "/flat");
        auto *b =
            benchmark::RegisterBenchmark(name.c_str(), [job](benchmark::State &s) { runConversion(s, job, false); });
        if (small)
            b->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
        else
            sizes(b);
        if (std::strcmp(job.format, "BMP") == 0 || std::strcmp(job.format, "PNG") == 0)
            b->Iterations(1);
    };
    for (const Job &job : jobs)
        add(job, false);
    // Shapes sample a picture per cell and draw slowly as pictures: one size.
    for (const Job &job : otherModes)
        add(job, job.mode == shape);
    for (const Job &job :
         {Job{"HTML", false, Kind::Photo}, Job{"HTML", true, Kind::Photo}, Job{"TXT", true, Kind::Photo}}) {
        const std::string name = std::string("WriteSameBytes/") + job.format + (job.gray ? "/gray" : "/colour");
        sizes(benchmark::RegisterBenchmark(name.c_str(), [job](benchmark::State &s) { BM_WriteSameBytes(s, job); }));
    }
    // Per-row progress strip, status label and event-loop pass, against the
    // quiet runs of the same job above.
    sizes(benchmark::RegisterBenchmark("ConvertWithWindowRowWork/HTML/gray/photo", [](benchmark::State &s) {
        runConversion(s, {"HTML", true, Kind::Photo}, true);
    }));
    sizes(benchmark::RegisterBenchmark("ConvertWithWindowRowWork/HTML/colour/photo", [](benchmark::State &s) {
        runConversion(s, {"HTML", false, Kind::Photo}, true);
    }));
}

int writePictures(const QString &folder)
{
    QDir().mkpath(folder);
    for (const int side : {500, 1000, 2000})
        for (const Kind kind : {Kind::Photo, Kind::Flat}) {
            const QString base =
                folder + QStringLiteral("/%1-%2").arg(kind == Kind::Photo ? "photo" : "flat").arg(side);
            const QImage image = makePicture(side, kind);
            if (!image.save(base + QStringLiteral(".jpg"), "JPG", 100) || !image.save(base + QStringLiteral(".png")))
                return 1;
        }
    // The batch comparison converts many small pictures.
    return makePicture(500, Kind::Photo)
                   .copy(0, 0, 200, 150)
                   .save(folder + QStringLiteral("/photo-200x150.jpg"), "JPG", 90)
               ? 0
               : 1;
}

// A process that decodes the picture and writes as many bytes as a
// conversion wrote, with the least start-up Qt allows.
int decodeAndWrite(const char *picture, long long bytes)
{
    QCoreApplication app(argc_, argv_);
    const QImage image(QString::fromLocal8Bit(picture));
    if (image.isNull())
        return 1;
    const QByteArray block(1 << 20, 'x');
    for (long long left = bytes; left > 0; left -= block.size())
        if (std::fwrite(block.constData(), 1, static_cast<std::size_t>(std::min<long long>(left, block.size())),
                        stdout) == 0)
            return 1;
    return 0;
}

int floorCommand(int argc, char **argv)
{
    if (argc != 4) {
        std::fputs("usage: bench_conversion --floor PICTURE BYTES\n", stderr);
        return 2;
    }
    argc_ = argc;
    argv_ = argv;
    return decodeAndWrite(argv[2], std::atoll(argv[3]));
}

int writePicturesCommand(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: bench_conversion --write-pictures DIR\n", stderr);
        return 2;
    }
    return writePictures(QString::fromLocal8Bit(argv[2]));
}

// The floor process starts with the least Qt allows, before any GUI.
[[maybe_unused]] const bool kCommands = bench::command("--floor", floorCommand, bench::Stage::BeforeApplication) &&
                                        bench::command("--write-pictures", writePicturesCommand) &&
                                        bench::onStart(registerAll);

} // namespace
