#pragma once
// Entry point of the benchmarks that need widgets: one QApplication on the offscreen
// platform (unless another is asked for), then Google Benchmark as usual.
#include <QApplication>
#include <benchmark/benchmark.h>

#define ZT_QT_BENCHMARK_MAIN()                                      \
    int main(int argc, char** argv) {                               \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                \
        QApplication app(argc, argv);                               \
        benchmark::Initialize(&argc, argv);                         \
        benchmark::RunSpecifiedBenchmarks();                        \
        benchmark::Shutdown();                                      \
        return 0;                                                   \
    }
