// Every benchmark program starts here: what the game registers first, as the game does,
// then the benchmarks asked for.
#include <benchmark/benchmark.h>

#include "app/Registration.h"

int main(int argc, char** argv) {
    sb::RegisterLayers();
    sb::RegisterContent();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
