// The body of a benchmark program's main, for programs that set something up before their
// benchmarks run or clean up after them (BENCHMARK_MAIN() serves the others).
#pragma once

#include <benchmark/benchmark.h>

// Runs the benchmarks the program registered, with its command line; 1 for an argument that
// Google Benchmark does not know.
inline int RunRegisteredBenchmarks(int ArgC, char** ArgV)
{
	benchmark::Initialize(&ArgC, ArgV);
	if (benchmark::ReportUnrecognizedArguments(ArgC, ArgV))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
