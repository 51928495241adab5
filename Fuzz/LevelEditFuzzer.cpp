// Edits of loaded levels: a level, then the choices of an edit sequence (see LevelEdits.h). The
// input is the level's text up to its first NUL byte and the choices after it; an input without one
// takes its choices from a generator seeded with its bytes.
#include "FuzzSupport.h"
#include "LevelEdits.h"
#include "SampleLevels.h"

#include "UObject/UObjectGlobals.h"

#include <cstring>

namespace
{
	VaroFuzz::FLiveObjects LiveObjects;

	// Enough edits to reach an element of an element, few enough to keep a run short.
	constexpr int32 MaxEdits = 24;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*Argc*/, char*** /*Argv*/)
{
	VaroFuzz::InitializeObjectSystem();
	VaroFuzz::PrepareLevelEditing();
	VaroFuzz::WarmUpLevelText();
	LiveObjects.Capture();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const void* Nul = std::memchr(Data, 0, Size);
	const size_t TextSize = Nul ? size_t(static_cast<const uint8_t*>(Nul) - Data) : Size;
	uint32_t Seed = 2166136261u; // FNV-1a of the input
	for (size_t Index = 0; Index < Size; ++Index)
	{
		Seed = (Seed ^ Data[Index]) * 16777619u;
	}
	VaroFuzz::FEditChoices Choices = Nul ? VaroFuzz::FEditChoices(Data + TextSize + 1, Size - TextSize - 1) : VaroFuzz::FEditChoices(Seed);
	FString Failure;
	if (!VaroFuzz::CheckLevelEdits(VaroFuzz::BytesToText(Data, TextSize), Choices, MaxEdits, Failure))
	{
		VaroFuzz::Fail("an edited level does not save what was edited", Failure);
	}
	LiveObjects.CollectAndExpectBaseline("objects of the edited levels are still alive");
	return 0;
}
