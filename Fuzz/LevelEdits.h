// Edits of a loaded level as a designer makes them with varo-editor, and what must hold after a
// save: the level editing fuzz target and the seeded test share it.
//
// A run reads a level, applies a sequence of edits through the code the commands use (`set` of a
// value, an element appended to an array or removed from it, `call` of PreviewSpawnRule or
// ClearPreviewActor, `place` of an actor), saves it, reads the save again and compares:
//   - the save reads back, with the same actors (names, classes, order) and the same kept blocks;
//   - every known property of every actor and component reads back with the value it had in the
//     edited world;
//   - every line the level held for an object (the engine's lines and the other kept text included)
//     is still saved for it, unless its property was edited or its value changed;
//   - saving what was read back gives the same text again.
#pragma once

#include "CoreMinimal.h"

#include <cstddef>
#include <cstdint>
#include <random>

namespace VaroFuzz
{
	// Where an edit sequence takes its choices: the fuzzer's bytes, or a generator from a seed.
	class FEditChoices
	{
	public:
		FEditChoices(const uint8_t* InData, size_t InSize)
			: Data(InData)
			, Size(InSize)
		{
		}
		explicit FEditChoices(uint32_t Seed)
			: Generator(Seed)
			, bSeeded(true)
		{
		}

		// A number below Bound (0 for a Bound of 0 or 1, and once the bytes are used up).
		uint32_t Next(uint32_t Bound);
		bool IsDone() const { return !bSeeded && Offset >= Size; }

	private:
		const uint8_t* Data = nullptr;
		size_t Size = 0;
		size_t Offset = 0;
		std::mt19937 Generator;
		bool bSeeded = false;
	};

	// The sample content the commands make before they read a level (Blueprints, meshes, tags).
	void PrepareLevelEditing();

	// Runs one sequence of at most MaxEdits edits on the level Text. False with OutFailure (what broke,
	// the edits made and the texts) when something above does not hold; a text the reader refuses is
	// no failure.
	bool CheckLevelEdits(const FString& Text, FEditChoices& Choices, int32 MaxEdits, FString& OutFailure);
} // namespace VaroFuzz
