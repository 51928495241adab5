/*
 * Answers memory queries on Linux from sysconf and the text files under /proc, turning kB into
 * bytes. GetConstants works out the fixed figures once per process, and GetStats copies them and
 * reads the changing ones afresh on every call. A figure that cannot be read counts as 0, except
 * the page size, which falls back to 4096.
 */
#include "HAL/PlatformMemory.h"

#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
	// A "<Key>: <number> kB" line of a /proc file, in bytes (0 when absent).
	uint64 ReadProcKiloBytes(const char* Path, const char* Key)
	{
		FILE* File = std::fopen(Path, "r");
		if (!File)
		{
			return 0;
		}
		char Line[256];
		uint64 Result = 0;
		const size_t KeyLength = std::strlen(Key);
		while (std::fgets(Line, sizeof(Line), File))
		{
			// The colon check stops a key from matching a longer name that merely starts with it.
			if (std::strncmp(Line, Key, KeyLength) == 0 && Line[KeyLength] == ':')
			{
				unsigned long long Value = 0;
				if (std::sscanf(Line + KeyLength + 1, "%llu", &Value) == 1)
				{
					Result = uint64(Value) * 1024;
				}
				break;
			}
		}
		std::fclose(File);
		return Result;
	}
} // namespace

const FPlatformMemoryConstants& FPlatformMemory::GetConstants()
{
	static const FPlatformMemoryConstants Constants = [] {
		FPlatformMemoryConstants Result;
		const long Pages = sysconf(_SC_PHYS_PAGES);
		const long PageSize = sysconf(_SC_PAGESIZE);
		Result.PageSize = PageSize > 0 ? SIZE_T(PageSize) : 4096;
		Result.TotalPhysical = Pages > 0 ? uint64(Pages) * Result.PageSize : 0;
		Result.TotalVirtual = Result.TotalPhysical + ReadProcKiloBytes("/proc/meminfo", "SwapTotal");
		// Adds one byte less than a GiB before shifting, so a partial GiB rounds up: 15.5 becomes
		// 16.
		Result.TotalPhysicalGB = uint32((Result.TotalPhysical + (uint64(1) << 30) - 1) >> 30);
		return Result;
	}();
	return Constants;
}

FPlatformMemoryStats FPlatformMemory::GetStats()
{
	FPlatformMemoryStats Stats;
	static_cast<FPlatformMemoryConstants&>(Stats) = GetConstants();
	Stats.AvailablePhysical = ReadProcKiloBytes("/proc/meminfo", "MemAvailable");
	Stats.AvailableVirtual = Stats.AvailablePhysical + ReadProcKiloBytes("/proc/meminfo", "SwapFree");
	Stats.UsedPhysical = ReadProcKiloBytes("/proc/self/status", "VmRSS");
	Stats.PeakUsedPhysical = ReadProcKiloBytes("/proc/self/status", "VmHWM");
	Stats.UsedVirtual = ReadProcKiloBytes("/proc/self/status", "VmSize");
	Stats.PeakUsedVirtual = ReadProcKiloBytes("/proc/self/status", "VmPeak");
	return Stats;
}
