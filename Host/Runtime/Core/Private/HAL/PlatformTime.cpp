/*
 * Reads a steady clock for measuring intervals and the system clock for local calendar time.
 * Cycles64 counts nanoseconds, so GetSecondsPerCycle64 has to stay 1e-9 for their product to be
 * seconds.
 */
#include "HAL/PlatformTime.h"

#include <chrono>
#include <ctime>

double FPlatformTime::Seconds()
{
	using FClock = std::chrono::steady_clock;
	return std::chrono::duration<double>(FClock::now().time_since_epoch()).count();
}

uint64 FPlatformTime::Cycles64()
{
	using FClock = std::chrono::steady_clock;
	return uint64(std::chrono::duration_cast<std::chrono::nanoseconds>(FClock::now().time_since_epoch()).count());
}

double FPlatformTime::GetSecondsPerCycle64()
{
	return 1e-9;
}

void FPlatformTime::SystemTime(int32& Year, int32& Month, int32& DayOfWeek, int32& Day, int32& Hour, int32& Min, int32& Sec,
	int32& MSec)
{
	const auto Now = std::chrono::system_clock::now();
	const std::time_t Time = std::chrono::system_clock::to_time_t(Now);
	std::tm Local{};
	localtime_r(&Time, &Local);
	// The tm structure counts years from 1900 and months from 0, so March 2024 arrives as 124 and
	// 2.
	Year = Local.tm_year + 1900;
	Month = Local.tm_mon + 1;
	DayOfWeek = Local.tm_wday;
	Day = Local.tm_mday;
	Hour = Local.tm_hour;
	Min = Local.tm_min;
	Sec = Local.tm_sec;
	// Taken from the same Now as the other fields, since tm stops at whole seconds.
	MSec = int32(std::chrono::duration_cast<std::chrono::milliseconds>(Now.time_since_epoch()).count() % 1000);
}
