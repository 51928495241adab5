// What the reader accepts, the writer saves, and that save reads back and saves again to the same
// bytes: read, write, read, write, and the two writes are equal.
#include "FuzzSupport.h"
#include "SampleLevels.h"

#include "Host/LevelText.h"

#include "UObject/UObjectGlobals.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace
{
	VaroFuzz::FLiveObjects LiveObjects;

	// LineStart comes from the first text, so in a shorter second text it can fall on the very
	// end; that gives the marker instead of an empty line.
	std::string LineAt(std::string_view Text, size_t LineStart)
	{
		if (LineStart >= Text.size())
		{
			return "(end of text)";
		}
		const size_t End = Text.find('\n', LineStart);
		return std::string(Text.substr(LineStart, End == std::string_view::npos ? std::string_view::npos : End - LineStart));
	}

	// The first line where two texts part, with its number, for the report.
	FString DescribeFirstDifference(const FString& First, const FString& Second)
	{
		const std::string_view A = First.ToView();
		const std::string_view B = Second.ToView();
		const size_t Offset = size_t(std::mismatch(A.begin(), A.end(), B.begin(), B.end()).first - A.begin());
		size_t LineStart = Offset;
		// Only the first text is walked: everything before Offset is equal in both, so the same
		// LineStart also begins the line in the second.
		while (LineStart > 0 && A[LineStart - 1] != '\n')
		{
			--LineStart;
		}
		const int32 LineNumber = 1 + int32(std::count(A.begin(), A.begin() + std::ptrdiff_t(LineStart), '\n'));
		return FString::Printf(TEXT("line %d\nfirst save:  %s\nsecond save: %s\n---- first save ----\n%s"), int(LineNumber),
			LineAt(A, LineStart).c_str(), LineAt(B, LineStart).c_str(), *First);
	}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*Argc*/, char*** /*Argv*/)
{
	VaroFuzz::StartLevelFuzzing(LiveObjects);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	TArray<FLevelTextMessage> Messages;
	TUniquePtr<FLevelDocument> Document = FLevelTextReader::Read(VaroFuzz::BytesToText(Data, Size), TEXT("fuzz.t3d"), Messages);
	if (!Document)
	{
		// A refused input is no failure here; it only has to leave no object behind.
		LiveObjects.CollectAndExpectBaseline("objects of a failed read are still alive");
		return 0;
	}
	const FString FirstSave = FLevelTextWriter::Write(*Document);
	Document.Reset();
	// The first document is destroyed and collected before its save is read, so the second read
	// does not meet the first one's objects.
	CollectGarbage(RF_NoFlags);

	// Emptied so that a failure below reports the messages of the second read alone.
	Messages.Reset();
	Document = FLevelTextReader::Read(FirstSave, TEXT("first-save.t3d"), Messages);
	if (!Document)
	{
		VaroFuzz::Fail("the reader refuses what the writer saved", VaroFuzz::JoinMessages(Messages) + TEXT("---- save ----\n") + FirstSave);
	}
	const FString SecondSave = FLevelTextWriter::Write(*Document);
	Document.Reset();
	// Views compare byte for byte, so even a change of letter case counts as a difference.
	if (FirstSave.ToView() != SecondSave.ToView())
	{
		VaroFuzz::Fail("saving a loaded save changes it", DescribeFirstDifference(FirstSave, SecondSave));
	}
	LiveObjects.CollectAndExpectBaseline("objects of the round trip are still alive");
	return 0;
}
