/*
 * Provides the shared main() of the benchmark binaries and the registry that bench::onStart,
 * ratio, command and application fill from namespace-scope initialisers before main runs. main
 * looks for a command in argv[1] before and after making the application, then picks the reporter
 * from the raw arguments, runs the start-up work and the benchmarks, and prints the registered
 * ratios from the CPU seconds its forwarding reporter recorded.
 */
#include "BenchMain.h"

#include <platform/Fonts.h>

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <unistd.h>

namespace bench {

namespace {

// A goal of zero or less prints the ratio without a met or missed verdict.
struct RatioGoal {
    std::string measured;
    std::string floor;
    double goal;
};

struct CommandEntry {
    std::string flag;
    Command run;
    Stage stage;
};

// Filled while the benchmark files' statics are made, so made on first use.
struct Registry {
    std::vector<StartWork> startWork;
    std::vector<RatioGoal> ratios;
    std::vector<CommandEntry> commands;
    MakeApplication makeApplication = nullptr;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// Takes a copy to sort. An even count averages the two middle values: {1, 2, 3, 10} gives 2.5.
// Each list it gets holds at least one value, since its entries are made by a push.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Shows the runs as the chosen format does and keeps each benchmark's CPU
// seconds per iteration for the ratios.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    explicit RatioReporter(std::unique_ptr<benchmark::BenchmarkReporter> shown) : shown_(std::move(shown)) {}

    bool ReportContext(const Context &context) override { return shown_->ReportContext(context); }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            // The adjusted CPU time is per iteration in the run's unit; dividing by that unit's
            // multiplier gives seconds, so 250 in milliseconds (multiplier 1000) is 0.25.
            const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = run.run_name.str();
            // Each repetition's own run is kept; of the aggregates only the median is, for runs
            // reported as aggregates alone.
            if (run.run_type == Run::RT_Iteration)
                iterations_[name].push_back(seconds);
            else if (run.aggregate_name == "median")
                medians_[name] = seconds;
        }
        shown_->ReportRuns(runs);
    }

    void Finalize() override { shown_->Finalize(); }

    // Repeated runs by their median; runs shown only as aggregates by theirs.
    bool secondsOf(const std::string &name, double &seconds) const
    {
        if (const auto it = iterations_.find(name); it != iterations_.end()) {
            seconds = median(it->second);
            return true;
        }
        if (const auto it = medians_.find(name); it != medians_.end()) {
            seconds = it->second;
            return true;
        }
        return false;
    }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_;
    std::map<std::string, std::vector<double>> iterations_;
    std::map<std::string, double> medians_;
};

// The reporter --benchmark_format asks for; colour only on a terminal.
std::unique_ptr<benchmark::BenchmarkReporter> shownReporter(int argc, char **argv)
{
    bool tabular = false;
    // The first json or csv format flag decides; every other argument only checks for tabular
    // counters.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--benchmark_format=json") == 0)
            return std::make_unique<benchmark::JSONReporter>();
        if (std::strcmp(argv[i], "--benchmark_format=csv") == 0)
            return nullptr; // the library's own, without ratios
        tabular = tabular || std::strcmp(argv[i], "--benchmark_counters_tabular=true") == 0;
    }
    int options = ::isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color : benchmark::ConsoleReporter::OO_None;
    if (tabular)
        options |= benchmark::ConsoleReporter::OO_Tabular;
    return std::make_unique<benchmark::ConsoleReporter>(
        static_cast<benchmark::ConsoleReporter::OutputOptions>(options));
}

bool consoleFormat(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_format=", 19) == 0)
            return std::strcmp(argv[i], "--benchmark_format=console") == 0;
    return true;
}

// To standard error when the runs went out as JSON or CSV, so that output
// stays machine-readable.
void printRatios(const RatioReporter &reporter, bool console)
{
    std::FILE *out = console ? stdout : stderr;
    for (const RatioGoal &r : registry().ratios) {
        double measured = 0;
        double floor = 0;
        // A pair where either name has no run without error, or whose floor is zero, prints
        // nothing, so no division by zero happens.
        if (!reporter.secondsOf(r.measured, measured) || !reporter.secondsOf(r.floor, floor) || floor <= 0)
            continue;
        // For example 30 ms over 12 ms gives 2.50, which meets a goal of 3.0.
        const double ratio = measured / floor;
        std::fprintf(out, "ratio %s / %s = %.2f (CPU %.1f ms / %.1f ms)", r.measured.c_str(), r.floor.c_str(), ratio,
                     measured * 1e3, floor * 1e3);
        if (r.goal > 0)
            std::fprintf(out, ", goal <= %.1f: %s", r.goal, ratio <= r.goal ? "met" : "MISSED");
        std::fputc('\n', out);
    }
}

// Only argv[1] is compared, exactly; the first entry registered for the stage wins.
const CommandEntry *commandFor(int argc, char **argv, Stage stage)
{
    if (argc < 2)
        return nullptr;
    for (const CommandEntry &c : registry().commands)
        if (c.stage == stage && c.flag == argv[1])
            return &c;
    return nullptr;
}

} // namespace

// Each register function returns true so that its call can initialise a namespace-scope constant.
bool onStart(StartWork work)
{
    registry().startWork.push_back(work);
    return true;
}

bool ratio(std::string measured, std::string floor, double goal)
{
    registry().ratios.push_back({std::move(measured), std::move(floor), goal});
    return true;
}

bool command(std::string flag, Command run, Stage stage)
{
    registry().commands.push_back({std::move(flag), run, stage});
    return true;
}

bool application(MakeApplication make)
{
    // A later call replaces the earlier maker.
    registry().makeApplication = make;
    return true;
}

} // namespace bench

int main(int argc, char **argv)
{
    using bench::Stage;
    // These commands run before QT_QPA_PLATFORM is set or any application exists.
    if (const bench::CommandEntry *early = bench::commandFor(argc, argv, Stage::BeforeApplication))
        return early->run(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bench::MakeApplication make = bench::registry().makeApplication;
    // The application lives until main returns, after Shutdown.
    const std::unique_ptr<QGuiApplication> app(make ? make(argc, argv) : new QGuiApplication(argc, argv));
    platform::Fonts::installSubstitutions();
    if (const bench::CommandEntry *late = bench::commandFor(argc, argv, Stage::WithApplication))
        return late->run(argc, argv);

    // Read before Initialize takes the benchmark options out of argv.
    std::unique_ptr<benchmark::BenchmarkReporter> shown = bench::shownReporter(argc, argv);
    const bool console = bench::consoleFormat(argc, argv);
    // Initialize removes the options it knows; anything left makes the binary exit with status 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Start-up work runs after Initialize, so benchmarks it registers are still picked up when the
    // run starts.
    for (const bench::StartWork work : bench::registry().startWork)
        work();
    // No reporter means CSV: the library reports on its own and no ratios are printed.
    if (!shown) {
        benchmark::RunSpecifiedBenchmarks();
    } else {
        bench::RatioReporter reporter(std::move(shown));
        benchmark::RunSpecifiedBenchmarks(&reporter);
        bench::printRatios(reporter, console);
    }
    benchmark::Shutdown();
    return 0;
}
