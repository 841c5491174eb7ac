// Runs the figures and prints them as one table.
#include "bench/figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "render/image.h"

namespace velto::bench {
namespace {

// Gathers a row for each Figure and turns the benchmark library's reports into the table. Figure's
// constructor runs before main: it puts the sizes and the budget into the list behind Rows() and
// registers the function under the same name. While the benchmarks run, TableReporter finds the
// row by that name, adds one value for each size and prints the row once the last is in. Names
// therefore have to be unique across the program.
constexpr int kRepetitions = 5;
constexpr double kLeastSeconds = 0.05;

struct Row {
    std::string name;
    std::array<int64_t, 3> sizes;
    double budget;
    std::string unit;
    std::vector<double> values;
};

// Figures in other source files call this while their globals are constructed, in an order the
// language leaves open, so the list is made on the first call.
std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

void Print(const Row& row) {
    std::printf("| %-52s |", row.name.c_str());
    for (size_t i = 0; i < row.sizes.size(); ++i) std::printf(" %7ld: %8.2f |", row.sizes[i], row.values[i]);
    // The ratio is large to medium: 2 ms and 20 ms print 10.0, and a budget of 16 then adds the
    // remark.
    std::printf(" %5.1f | %6g %-5s |%s\n", row.values[2] / row.values[1], row.budget, row.unit.c_str(),
                row.values[2] > row.budget ? " over budget" : "");
    std::fflush(stdout);
}

// Keeps the best repetition of each size: the others were disturbed by something else on the machine.
class TableReporter : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override {
        std::printf("| %-52s | %17s | %17s | %17s | ratio | %-12s |\n", "figure", "small", "medium", "large", "budget");
        std::printf("|---|--:|--:|--:|--:|--:|\n");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the library also reports aggregates such as their mean, which must not
        // become values of the row.
        if (runs.front().run_type != Run::RT_Iteration) return;
        double best = HUGE_VAL;
        for (const Run& run : runs) {
            const auto counter = run.counters.find("value");
            best = std::min(best, counter == run.counters.end() ? run.GetAdjustedRealTime() : counter->second.value);
        }
        Row& row = *std::ranges::find(Rows(), runs.front().run_name.function_name, &Row::name);
        row.values.push_back(best);
        if (row.values.size() == row.sizes.size()) Print(row);
    }
};

}  // namespace

Figure::Figure(const std::string& name, std::array<int64_t, 3> sizes, double budgetAtLargest,
               void (*function)(benchmark::State&), const std::string& unit) {
    Rows().push_back({name, sizes, budgetAtLargest, unit, {}});
    auto* registered = benchmark::RegisterBenchmark(name.c_str(), function);
    // The unit also sets what GetAdjustedRealTime gives in ReportRuns: milliseconds, as in the
    // budgets.
    registered->Unit(benchmark::kMillisecond)->MinTime(kLeastSeconds)->Repetitions(kRepetitions);
    for (const int64_t size : sizes) registered->Arg(size);
}

void Bench::Pass() {
    Call(Cmd::ExportPicture, ImageKind::Svg);
}

}  // namespace velto::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    velto::bench::TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
}
