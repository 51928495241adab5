// FPlatformTime: a monotonic clock.
#pragma once

#include "CoreTypes.h"

struct CORE_API FPlatformTime
{
	// Seconds since an arbitrary start (monotonic).
	static double Seconds();
	// A cycle counter and its length in seconds.
	static uint64 Cycles64();
	static double GetSecondsPerCycle64();
	static uint32 Cycles() { return uint32(Cycles64()); }
	static double GetSecondsPerCycle() { return GetSecondsPerCycle64(); }
	// "YYYY.MM.DD-HH.MM.SS" in local time.
	static void SystemTime(int32& Year, int32& Month, int32& DayOfWeek, int32& Day, int32& Hour, int32& Min, int32& Sec,
		int32& MSec);
};
