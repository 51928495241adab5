// What the fuzz targets share: the object system set up once per process, input bytes turned into
// text as the level loader turns file bytes into text, and a loud stop on a broken invariant.
#pragma once

#include "CoreMinimal.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>

struct FLevelTextMessage;

namespace VaroFuzz
{
	// Registers the compiled-in classes (the game module's included), adds the gameplay tags the
	// seeds use and mutes the log on standard error (set VARO_FUZZ_LOG=1 to see it when
	// reproducing a finding).
	void InitializeObjectSystem();

	// The bytes as the file loader reads them (UTF-8 with or without BOM, UTF-16 with a BOM).
	FString BytesToText(const uint8_t* Data, size_t Size);

	// The reader's messages, one a line, for a report.
	FString JoinMessages(const TArray<FLevelTextMessage>& Messages);

	// Prints What and Detail to standard error and aborts, so the fuzzer keeps the input.
	[[noreturn]] void Fail(const char* What, const FString& Detail);

	// The objects alive at one moment. A run that destroys what it made and collects garbage must
	// come back to them: anything else alive then is memory that grows run after run.
	class FLiveObjects
	{
	public:
		// Takes the objects alive now as the baseline.
		void Capture();
		// Collects garbage and fails, naming a few survivors, when an object outside the baseline
		// is still alive.
		void CollectAndExpectBaseline(const char* After) const;

	private:
		// Slot index and serial number: a slot reused by a new object does not pass for the old one.
		std::set<std::pair<int32, int32>> Baseline;
	};
} // namespace VaroFuzz
